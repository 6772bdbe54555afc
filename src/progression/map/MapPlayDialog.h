#pragma once
// The level start dialog over the world map: the level's title and saved
// stars, the boosters that may be taken into the level, Play and Close.
// Play costs nothing here: lives are checked before the dialog opens (the
// map sends a player without lives to the no-lives dialog) and are lost only
// by failing, replaying or leaving a level. Play may show an interstitial
// advertisement first, then enters the level through the loading scene.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/boosters/Booster.h"
#include "level/dialogs/GameDialog.h"
#include "level/hud/LevelStarBar.h"

class MapPlayDialog : public GameDialog, public std::enable_shared_from_this<MapPlayDialog> {
public:
    using Ptr = std::shared_ptr<MapPlayDialog>;
    static constexpr const char* kName = "MapPlayDialog";

    MapPlayDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Null (logged) when no parsed layout holds "MapPlayDialog". `parent` is
    // the map layer, named in the tutorial events.
    static Ptr create(const platform::Node::Ptr& parent);

    // The interstitial decision for a scene name; the wiring installs it.
    static void setFullScreenAdHook(std::function<void(const std::string& scene)> hook);
    static bool hasFullScreenAdHook();
    // The start dialog's button of a booster, or null before its first showing.
    Booster::Ptr boosterButton(const std::string& name) const;

    bool isShow() const override;
    void setPlayLevel(int level) { level_ = level; }
    int level() const { return level_; }

    void enterGame();
    void close();

    void initAllChartbooster();
    void initOneChartbooster(const std::string& boostername, const std::string& hostername,
                             const platform::Node::Ptr& parent);
    void disableButtonInDialog();
    void resumeButton();

    const std::string& name() const { return name_; }
    const LevelStarBar::Ptr& levelstar() const { return levelstar_; }
    const platform::Node::Ptr& playButton() const { return playButton_; }
    const platform::Node::Ptr& closebutton() const { return closebutton_; }
    const std::map<std::string, Booster::Ptr>& booster() const { return booster_; }

private:
    void initUI();

    std::string name_ = kName;
    int level_ = 1;
    std::weak_ptr<platform::Node> parent_;
    platform::Node::Ptr blacklayer_, playButton_, closebutton_, title_;
    LevelStarBar::Ptr levelstar_;
    std::map<std::string, Booster::Ptr> booster_;
    std::vector<platform::Node::Ptr> enableButtonContainer_;
};
