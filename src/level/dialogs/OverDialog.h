#pragma once
// The dialog of a lost level: the level, why it was lost (goal bubbles left,
// big goal bubbles left, or an infection), the pre-level boosters for the
// next try, and a replay and a map button. Made once from the level scene's
// layout ("OverDialog") and reused. While it is shown the level scene's
// score bar is hidden.

#include <map>
#include <memory>
#include <string>

#include "level/boosters/Booster.h"
#include "platform/Node.h"

class OverDialog : public std::enable_shared_from_this<OverDialog> {
public:
    using Ptr = std::shared_ptr<OverDialog>;
    static constexpr const char* kName = "OverDialog";
    static constexpr int MAP_BUTTON_ZORDER = -128;

    // Null (logged) when the layout has no "OverDialog".
    static Ptr create();

    // Attaches the dialog to the level scene for `level` and moves it in.
    void show(int level);
    void moveOut(std::function<void()> callback = {});
    void hide();
    bool isShow() const { return node_ && node_->getParent() != nullptr; }

    void initAllChartbooster();
    void initOneChartbooster(const std::string& boostername, const std::string& holdername,
                             const platform::Node::Ptr& parent);
    void setFailedReason();

    // The two buttons' actions.
    void replay();
    void toMap();

    const platform::Node::Ptr& node() const { return node_; }
    const std::map<std::string, Booster::Ptr>& booster() const { return booster_; }

    int level = 0;

private:
    void setSceneBarsVisible(bool on);

    platform::Node::Ptr node_;
    platform::Node::Ptr masklayer_;
    platform::Node::Ptr levelLabel_;
    platform::Node::Ptr snowfailedNode_, snowfailedReasonLabel_;
    platform::Node::Ptr animalfailedNode_, animalfailedReasonLabel_;
    platform::Node::Ptr infectFailedIcon_;
    std::map<std::string, Booster::Ptr> booster_;
};
