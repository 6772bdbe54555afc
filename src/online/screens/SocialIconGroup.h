#pragma once
// The friends' pictures a level button carries: as many level-button
// pictures as the setting "SocialIconNumber" (3 when absent), picture i at
// the place of the layout element "SocialIcon_" followed by i. A plain
// record holding its pictures; the button adds them to its container.

#include <memory>
#include <vector>

#include "online/screens/SocialIcon.h"
#include "progression/map/MapScreenHooks.h"

class SocialIconGroup : public FriendsPictures {
public:
    static constexpr int kDefaultIconNumber = 3;

    static std::shared_ptr<SocialIconGroup> createForLevelButton();

    void setParent(platform::Node& parent) override;
    void hideAll() override;
    // Friend k (in list order) on picture k, with the picture kept for its
    // "sid" (the empty frame while none has arrived).
    void setFriends(const nlohmann::json& friends) override;

    const std::vector<SocialIcon::Ptr>& child() const { return child_; }

private:
    std::vector<SocialIcon::Ptr> child_;
};
