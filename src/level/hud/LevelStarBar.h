#pragma once
// The row of three stars of the complete and level-start dialogs: a copy of
// a layout node holding, for each placeholder, a star (empty and filled
// pictures, sized to the placeholder) and a burst for the moment it fills.
// The star template is the layout's "LevelStarContainer" with
// "LevelStarFull" and "LevelStarEmpty".

#include <memory>
#include <string>
#include <vector>

#include "engine/sprites/XParticleSystemQuad.h"
#include "platform/Node.h"

class LevelStarBar {
public:
    using Ptr = std::shared_ptr<LevelStarBar>;

    // A copy of `node` with one star per name in `starname`, added to `parent`
    // at `node`'s z-order. Null (logged) without a node or the star template;
    // a missing placeholder is logged and skipped.
    static Ptr create(const platform::Node::Ptr& node, const platform::Node::Ptr& parent,
                      const std::vector<std::string>& starname);

    // Every star empty, then the first `count` filled: at once, or with
    // animation each playing "FillStar" after 1 second and then bursting.
    void setCompleteStar(int count, bool playanimate);

    const platform::Node::Ptr& node() const { return node_; }
    std::size_t starCount() const { return stars_.size(); }
    // Star i from 1; null when out of range.
    platform::Node::Ptr filledStar(std::size_t i) const;
    platform::Node::Ptr emptyStar(std::size_t i) const;
    XParticleSystemQuad::Ptr starParticle(std::size_t i) const;

    // Forgets the star template taken out of its layout (tests).
    static void resetTemplate();

private:
    struct Star {
        platform::Node::Ptr star;
        platform::Node::Ptr newstarfull;
        platform::Node::Ptr newstarempty;
        XParticleSystemQuad::Ptr particle;
    };

    platform::Node::Ptr node_;
    std::vector<Star> stars_;
};
