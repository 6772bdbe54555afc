/*
 * Takes the busy indicator's nodes out of the parsed layout once, then attaches and detaches them
 * as needed. The indicator and its spinning sprite hang on separate parents, so both showing and
 * hiding handle them one by one. A layout without the sprite or the mask still gives a working
 * indicator.
 */
#include "progression/start/ConnectingNode.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/core/CommonGeometry.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/ModalLayer.h"
#include "level/dialogs/GameDialog.h"

ConnectingNode::Ptr ConnectingNode::create() {
    auto node = ObjectCreator::getObjectByName("ConnectingNode");
    if (!node) {
        xlog("ConnectingNode: no layout holds ConnectingNode; no busy indicator");
        return nullptr;
    }
    auto c = std::make_shared<ConnectingNode>();
    c->node_ = node;
    // Read before the node leaves its layout; show passes it back to attach.
    c->zorder_ = GameDialog::layoutZOrder(node.get());
    GameDialog::detach(node, false);
    c->sprite_ = ObjectCreator::getObjectByName("ConnectingSprite");
    GameDialog::detach(c->sprite_, false);
    // Registers its touch barrier only once it is in the running scene.
    if (auto layer = ObjectCreator::getObjectByName("ConnectingLayer")) {
        c->masklayer_ = ModalLayer::extend(layer);
    }
    return c;
}

void ConnectingNode::show(platform::Node& parent1, platform::Node& parent2) {
    GameDialog::attach(parent1, node_, zorder_);
    node_->setVisible(true);
    if (sprite_) {
        // One step above the indicator: at z-order 10 the sprite gets 11, which keeps it on top
        // when both parents are the same node.
        GameDialog::attach(parent2, sprite_, zorder_ + 1);
        Common::alignCenterWithNode(*sprite_, parent2);
        ActionOperator::playActionByName(sprite_, "ConnectingAction");
    }
}

void ConnectingNode::hide() {
    GameDialog::detach(node_, false);
    GameDialog::detach(sprite_, false);
}

bool ConnectingNode::isShown() const {
    // Hiding detaches the node but leaves its visible flag set, so the parent has to be tested
    // too.
    return node_->getParent() != nullptr && node_->isVisible();
}
