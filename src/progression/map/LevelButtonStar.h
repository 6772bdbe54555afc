#pragma once
// The stars of a level button: each star is a copy of the layout template
// "LevelStarFull_1" showing the full or the empty picture ("LevelStarEmpty_1");
// a group holds "StarOneLevel" stars (3 without the setting), star i at the
// place of the template "LevelStarFull_" followed by i.

#include <memory>
#include <vector>

#include "platform/Node.h"
#include "platform/Sprite.h"

class LevelButtonStar {
public:
    using Ptr = std::shared_ptr<LevelButtonStar>;
    // Null (logged once) when no layout holds the star templates.
    static Ptr create();
    void setStar(bool isfull);
    bool isFull() const { return full_; }
    const platform::Sprite::Ptr& sprite() const { return sprite_; }

private:
    platform::Sprite::Ptr sprite_;
    bool full_ = false;
};

class LevelButtonStarGroup {
public:
    using Ptr = std::shared_ptr<LevelButtonStarGroup>;
    static Ptr create();
    // Adds every star to `parent` at the star's z-order.
    void setParent(platform::Node& parent);
    // Every star empty, then stars 1 to `count` full.
    void setStar(int count);
    int fullCount() const;

    std::vector<LevelButtonStar::Ptr> child;
};
