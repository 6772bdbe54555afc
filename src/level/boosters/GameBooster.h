#pragma once
// The tool bar's in-level booster button. A tap during play with stock uses
// the booster at once: "ChangeColor", "lightBubble" and "bombBubble" turn
// the loaded bullet into the rainbow, lightning or bomb bubble (refunding a
// special that was loaded); "AuxiliaryLine" and "MoreBubble" switch their
// effect on for the rest of the level and select themselves. A tap on an
// empty booster puts the level into shopping and opens the buy-booster
// dialog. Taps are ignored while a bubble flies or the level is not in play.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "level/boosters/Booster.h"

class GameBooster : public Booster {
public:
    using Ptr = std::shared_ptr<GameBooster>;

    static constexpr const char* EVENT_UPDATE_BOOSTER = "UpdateBooster";
    // The level layout's templates; the selection mark only for the long
    // line and the preview.
    static constexpr Templates kGameTemplates = {"GameBoosterButton",
                                                 "GameBoosterButtonIcon",
                                                 "GameBoosterButtonLock",
                                                 "GameBoosterSelecter",
                                                 "GameBoosterButtonCountContainer",
                                                 "GameBoosterButtonCountBackground",
                                                 "GameBoosterButtonCountLabel"};

    // The button under `parent` at (posX, posY), listed among the level
    // scene's switchable buttons; it refreshes its count on the event
    // "UpdateBooster" followed by the booster's name.
    static Ptr create(const std::string& boostername, const std::string& holdername, double posX,
                      double posY, platform::Node& parent);
    ~GameBooster() override;

    void clickupCallback() override;
    // Adds `number` (may be negative) to the saved stock (not flushed) and
    // shows the new stock; 0 only refreshes the label.
    void changeBoosterCount(int number);
    // For the long line and the preview: the mark shows when the button is
    // enabled and the booster is selected.
    void setSelecterVisible(const std::string& boostername);

    void useChangeColor();
    void useLightColor();
    void useBombColor();
    void useLineBooster();
    void useMoreBubbleBooster();

    const platform::Node::Ptr& boosterSelecter() const { return selecter_; }

private:
    void initBooster();
    void onRelease() override;
    // Loads the special `color` for the booster `own`, refunding another
    // special that was loaded; nothing without a colour (logged).
    void useBulletBooster(const std::string& own, const std::optional<std::string>& color,
                          bool (*isKind)(std::string_view));
    std::string eventName() const { return EVENT_UPDATE_BOOSTER + name_; }

    std::map<std::string, std::function<void()>> handler_;
};
