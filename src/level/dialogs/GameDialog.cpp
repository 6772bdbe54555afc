/*
 * Attaches a dialog and its mask to a scene, takes them off again and plays the entry and exit
 * sequences. A show goes through attachForShow, which hides, prepares, finds a parent and
 * attaches; derived dialogs call the same step and then play their own sequence. The static
 * helpers serve dialogs outside this class as well. Nodes are detached rather than destroyed,
 * because node_ and masklayer_ keep them for the next show.
 */
#include "level/dialogs/GameDialog.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/core/GameConst.h"
#include "engine/layout/LayoutInfo.h"
#include "level/GameScene.h"
#include "platform/Director.h"

GameDialog::GameDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : node_(std::move(node)), masklayer_(std::move(masklayer)) {
    zorder_ = layoutZOrder(node_.get());
    maskZorder_ = layoutZOrder(masklayer_.get());
}

void GameDialog::show(platform::Node* parent, Callback callback) {
    if (!attachForShow(parent, "GameDialog.show")) {
        return;
    }
    ActionOperator::playActionByName(node_, "MoveIn", 0, std::move(callback));
}

bool GameDialog::attachForShow(platform::Node* parent, const char* who) {
    // Starting from a detached state lets a dialog be shown again while it is still up. The
    // callback runs before the parent search, so its effects remain even when false is returned.
    hide();
    if (beforeShowCallback) {
        beforeShowCallback();
    }
    parent = parentOr(parent, who);
    if (!parent || !node_) {
        return false;
    }
    attachWithMask(*parent, masklayer_, maskZorder_, node_, zorder_);
    return true;
}

void GameDialog::moveOut(Callback callback) {
    // The mask goes at once, while the dialog stays attached for its exit sequence.
    detach(masklayer_, false);
    if (node_) {
        ActionOperator::playActionByName(node_, "MoveOut", 0, std::move(callback));
    }
}

void GameDialog::hide() {
    detach(node_, false);
    detach(masklayer_, true);
}

bool GameDialog::isShow() const {
    return node_ && node_->getParent() != nullptr;
}

platform::Node* GameDialog::defaultParent(const char* who) {
    if (GameScene::exists()) {
        return GameScene::getInstance().get();
    }
    // No level has been entered yet: the dialog still shows, over whatever
    // screen is in front, rather than creating the level scene as a side effect.
    if (platform::Director::hasInstance()) {
        if (auto running = platform::Director::getInstance().getRunningScene()) {
            xlog(std::string(who) + ": no level scene; attached to the running scene");
            return running.get();
        }
    }
    xlog(std::string(who) + ": no level scene and no running scene; not shown");
    return nullptr;
}

platform::Node* GameDialog::parentOr(platform::Node* parent, const char* who) {
    return parent ? parent : defaultParent(who);
}

void GameDialog::attachWithMask(platform::Node& parent, const platform::Node::Ptr& mask, int maskZ,
                                const platform::Node::Ptr& dialog, int z, bool dialogVisible) {
    if (mask) {
        mask->setVisible(true);
        attach(parent, mask, maskZ);
    }
    if (dialog) {
        dialog->setVisible(dialogVisible);
        attach(parent, dialog, z);
    }
}

int GameDialog::layoutZOrder(const platform::Node* node) {
    if (node) {
        // The test is for presence, so a layout z order of 0 is used and not replaced by UI_LAYER.
        if (const LayoutInfo* info = LayoutInfo::find(*node); info && info->zorder) {
            return *info->zorder;
        }
    }
    return GameConst::UI_LAYER;
}

void GameDialog::attach(platform::Node& parent, const platform::Node::Ptr& child, int z) {
    if (!child) {
        return;
    }
    // A node has one parent at a time, so it leaves the old one, without cleanup, before joining
    // the new.
    if (child->getParent()) {
        child->removeFromParentAndCleanup(false);
    }
    parent.addChild(child, z);
}

void GameDialog::detach(const platform::Node::Ptr& child, bool cleanup) {
    if (child && child->getParent()) {
        child->removeFromParentAndCleanup(cleanup);
    }
}
