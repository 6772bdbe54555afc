#pragma once
// The daily login award on the world map: a pad with one tile per day of a
// seven-day run of coin amounts, the day due framed, the days collected
// stamped "Received", and a Receive button that pays the day's coins.
// Built once with the map and offered at every entry of it.
//
// The record lives in the saved data under "currentTime" as a JSON text
// {"day": next day due, "currentTime": seconds of the last collection}.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Node.h"

class Button;
class MapScene;

class DailyAwardPad : public std::enable_shared_from_this<DailyAwardPad> {
public:
    using Ptr = std::shared_ptr<DailyAwardPad>;
    using Clock = std::function<double()>;

    static constexpr double DailyAwardTimeInterval = 86400;
    static constexpr int kZOrder = 20;
    static constexpr const char* kStoreKey = "currentTime";
    static constexpr const char* kDataFile = "dailyAward.json";

    static Ptr create() { return std::make_shared<DailyAwardPad>(); }
    // Tests: the clock in seconds; empty restores the system clock.
    static void setClock(Clock clock);
    // Whether a tutorial dialog is on screen; the wiring installs the tutorial
    // engine's answer (not built yet: without it no tutorial holds the pad back).
    static void setTutorialShownSource(std::function<bool()> source);
    static bool hasTutorialShownSource();

    void initPad(MapScene& mapscene);
    void showDailyAward();
    bool isShow() const;
    // False when "dailyAward.json" did not give a run of seven days: no pad.
    bool hasData() const { return ItemConfig.has_value(); }

    void getAward();
    std::optional<nlohmann::json> getStoreContent() const;
    std::optional<int> getStoreDay() const;
    std::optional<double> getStoreTime() const;
    void forFirstDayCome();
    void resetToFirstDay();
    void resetCurrentTime();

    void resetAwardDay(int day);
    void resetBeforeAwardDay(int day);
    void reSetSprite();
    void dailyAwardPadMoveOut();
    void receiveButtonUpCallback();
    void receiveButtonCancelCallback(Button& button);
    // Clears a flag kept for the first entry of a run; nothing reads it yet.
    void resetFirstInGameState() { firstInGame = false; }
    bool firstInGame = true;

    int dayCount() const { return ItemConfig ? static_cast<int>(ItemConfig->size()) : 0; }
    const platform::Node::Ptr& node() const { return awardNode; }
    const std::vector<platform::Node::Ptr>& items() const { return itemTable; }

private:
    static double now();
    void itemDataInit();
    void getItemTable();
    void setPicForItem();
    void setButtonEvent();
    void increaseAwardCoinByDay(int day);
    platform::Node::Ptr getItemByDay(int day) const;
    std::string getItemDes(int id) const;
    std::string getItemPic(int id) const;
    void saveRecord(const nlohmann::json& record);
    void setMapTouch(bool on);

    MapScene* mapscene_ = nullptr;
    platform::Node::Ptr awardNode;
    std::vector<platform::Node::Ptr> itemTable;
    std::vector<platform::Node::Ptr> SpritePool;
    platform::Node::Ptr rewardDay, select_, blackPad, dayLabel, receive_;
    std::optional<nlohmann::json> ItemConfig;
    double x = 0, y = 0, w = 0, h = 0;
};
