/*
 * Builds the stars of a level button by cloning a sprite found in the parsed layout, and swaps the
 * clone's sprite frame when a star turns full or empty. A star keeps its own sprite and flag,
 * while the templates are looked up by name at each change. The group creates its stars detached;
 * setParent then puts them into a node, and setStar spreads a count over them.
 */
#include "progression/map/LevelButtonStar.h"

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/widgets/NodeUtil.h"

namespace {

platform::Sprite::Ptr templateSprite(const std::string& name) {
    return std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName(name));
}

}  // namespace

LevelButtonStar::Ptr LevelButtonStar::create() {
    auto full = templateSprite("LevelStarFull_1");
    if (!full) {
        xlog("LevelButtonStar: no layout holds LevelStarFull_1; a button without stars");
        return nullptr;
    }
    auto star = std::make_shared<LevelButtonStar>();
    star->sprite_ = NodeUtil::cloneCCSprite(*full);
    star->setStar(false);
    return star;
}

void LevelButtonStar::setStar(bool isfull) {
    // The flag is set before the pictures are looked up, so fullCount follows the last request
    // even when a template is missing.
    full_ = isfull;
    auto source = templateSprite(isfull ? "LevelStarFull_1" : "LevelStarEmpty_1");
    if (!source || !sprite_) {
        return;
    }
    // The shown size stays the template's: the empty picture is scaled to it.
    const platform::Size shown(sprite_->getContentSize().width * sprite_->getScaleX(),
                               sprite_->getContentSize().height * sprite_->getScaleY());
    // The shown size has to be taken before this line, since the new frame changes the content
    // size. A picture 40 wide at scale 0.5 shows 20 points; an empty picture 50 wide then gets
    // scale 0.4.
    sprite_->setSpriteFrame(source->getSpriteFrame());
    const platform::Size size = sprite_->getContentSize();
    // A frame without a size keeps the old scale, which avoids a division by zero.
    if (size.width > 0 && size.height > 0) {
        sprite_->setScaleX(shown.width / size.width);
        sprite_->setScaleY(shown.height / size.height);
    }
}

LevelButtonStarGroup::Ptr LevelButtonStarGroup::create() {
    auto group = std::make_shared<LevelButtonStarGroup>();
    const int count = GameSetup::GetInt("StarOneLevel").value_or(3);
    for (int i = 1; i <= count; ++i) {
        auto star = LevelButtonStar::create();
        if (!star) {
            // All stars clone the same template, so a further try would fail too; the group is
            // still returned, with the stars made so far.
            break;
        }
        if (auto place = ObjectCreator::getObjectByName("LevelStarFull_" + std::to_string(i))) {
            star->sprite()->setPosition(place->getPosition());
            star->sprite()->setLocalZOrder(place->getLocalZOrder());
        }
        group->child.push_back(star);
    }
    return group;
}

void LevelButtonStarGroup::setParent(platform::Node& parent) {
    for (const auto& star : child) {
        parent.addChild(star->sprite(), star->sprite()->getLocalZOrder());
    }
}

void LevelButtonStarGroup::setStar(int count) {
    for (std::size_t i = 0; i < child.size(); ++i) {
        // The index starts at 0, so a count of 2 fills stars 0 and 1. A negative count fills none,
        // and one above the group's size fills all.
        child[i]->setStar(static_cast<int>(i) < count);
    }
}

int LevelButtonStarGroup::fullCount() const {
    int n = 0;
    for (const auto& star : child) {
        n += star->isFull() ? 1 : 0;
    }
    return n;
}
