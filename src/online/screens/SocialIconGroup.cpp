/*
 * Makes a row of level-button pictures once, hidden and placed from the layout, and reuses them
 * for whichever friends list arrives. setParent hands them to a node, and setFriends then shows as
 * many as there are friends to fill them.
 */
#include "online/screens/SocialIconGroup.h"

#include <string>

#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "online/socialglue/SocialHelper.h"

std::shared_ptr<SocialIconGroup> SocialIconGroup::createForLevelButton() {
    auto group = std::make_shared<SocialIconGroup>();
    const int count = GameSetup::GetInt("SocialIconNumber").value_or(kDefaultIconNumber);
    for (int i = 1; i <= count; ++i) {
        auto icon = SocialIcon::createForLevelButton();
        if (!icon) {
            // Every picture uses the same templates, so after one failure the next would fail too;
            // the group keeps what it has, possibly nothing.
            break;
        }
        // Without a layout place the picture still joins the group, at its default position.
        if (auto place = ObjectCreator::getObjectByName("SocialIcon_" + std::to_string(i))) {
            icon->setPosition(place->getPosition());
            icon->setAnchorPoint(place->getAnchorPoint());
            icon->setLocalZOrder(place->getLocalZOrder());
        }
        icon->setVisible(false);
        group->child_.push_back(std::move(icon));
    }
    return group;
}

void SocialIconGroup::setParent(platform::Node& parent) {
    for (const auto& icon : child_) {
        parent.addChild(icon, icon->getLocalZOrder());
    }
}

void SocialIconGroup::hideAll() {
    for (const auto& icon : child_) {
        icon->setVisible(false);
    }
}

void SocialIconGroup::setFriends(const nlohmann::json& friends) {
    // Hiding first clears leftovers from a longer list: with 3 pictures and 2 friends, the third
    // stays hidden.
    hideAll();
    if (!friends.is_array()) {
        return;
    }
    std::size_t k = 0;
    for (const nlohmann::json& f : friends) {
        if (k >= child_.size()) {
            break;
        }
        const SocialIcon::Ptr& icon = child_[k++];
        // An entry that is no object yields end() as well, so one comparison covers both cases; it
        // still takes up a picture, shown without a face.
        const auto sid = f.is_object() ? f.find("sid") : f.end();
        icon->setPicture(sid != f.end() && sid->is_string()
                             ? SocialHelper::GetSocialIconTexture(sid->get<std::string>())
                             : nullptr);
        icon->setVisible(true);
    }
}
