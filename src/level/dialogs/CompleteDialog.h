#pragma once
// The dialog of a won level: the level, the stars, the score and the coins
// won, with a replay and a next button. Made once from the level scene's
// layout ("CompleteDialog") and reused; it is attached hidden and brought on
// screen by "ScaleShow", after which the tutorial hears of it, the ranking
// strip comes in and the fireworks burst.

#include <memory>
#include <vector>

#include "engine/sprites/XParticleSystemQuad.h"
#include "level/hud/LevelStarBar.h"
#include "platform/Node.h"

class CompleteDialog : public std::enable_shared_from_this<CompleteDialog> {
public:
    using Ptr = std::shared_ptr<CompleteDialog>;
    static constexpr const char* kName = "CompleteDialog";
    static constexpr int kFireworksZOrder = 100;

    // Builds the dialog from the parsed level layout and hides it; null
    // (logged) when the layout has no "CompleteDialog".
    static Ptr create();

    void show(platform::Node* parent, int star, long long score, long long coin, int level);
    void hide();
    void showFireworks();
    void resetFireworks();
    // Attached to a parent.
    bool isShow() const { return node_ && node_->getParent() != nullptr; }

    // The two buttons' actions.
    void replay();
    void next();

    const platform::Node::Ptr& node() const { return node_; }
    const platform::Node::Ptr& masklayer() const { return masklayer_; }
    const LevelStarBar::Ptr& levelstar() const { return levelstar_; }
    const std::vector<XParticleSystemQuad::Ptr>& fireWorkParticle() const { return fireworks_; }

    int star = 0;
    long long score = 0;
    long long coin = 0;
    int level = 0;

private:
    platform::Node::Ptr node_;
    platform::Node::Ptr masklayer_;
    LevelStarBar::Ptr levelstar_;
    platform::Node::Ptr scorelabel_, coinlabel_, levelLabel_;
    std::vector<XParticleSystemQuad::Ptr> fireworks_;
    double fireWorkX_ = 0, fireWorkY_ = 0;
};
