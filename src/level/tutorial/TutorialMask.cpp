/*
 * Covers the screen with a mask whose stencil children are the holes, and puts named layout nodes
 * over it on a working layer. A dialog or arrow is looked up through keep, which stores a shared
 * pointer to it, then attached by attachOver and only afterwards aligned or animated. Holes come
 * from HolePool and go back through removeHightLight, which also runs when the mask leaves the
 * scene. Targets and working layer may sit under different parents, so positions pass through
 * window space. A name without a node is logged and that step is skipped.
 */
#include "level/tutorial/TutorialMask.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/core/CommonGeometry.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ButtonHelper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/GameScene.h"
#include "level/tutorial/ArrowPlacement.h"
#include "level/tutorial/CropHole.h"
#include "level/tutorial/HolePool.h"
#include "level/tutorial/TutorialEngine.h"
#include "platform/CompositeActions.h"
#include "platform/Director.h"
#include "platform/IntervalActions.h"

namespace {

void logLine(const std::string& text) {
    xlog("TutorialMask: " + text);
}

platform::Size displayedSize(const platform::Node& n) {
    const platform::Size& s = n.getContentSize();
    return platform::Size(s.width * n.getScaleX(), s.height * n.getScaleY());
}

// A node's position point in window space.
platform::Vec2 worldPosition(const platform::Node& n) {
    // A position is in the parent's coordinates, so it is the parent that converts it; a node
    // without a parent gives its position unchanged.
    return n.getParent() ? n.getParent()->convertToWorldSpace(n.getPosition()) : n.getPosition();
}

// Every detached node goes to the working layer above the mask; a node
// attached elsewhere is taken from there first.
void attachOver(const platform::Node::Ptr& node, platform::Node& layer) {
    if (node->getParent() != nullptr) {
        // False moves the node without the cleanup that the take-down paths request with true.
        node->removeFromParentAndCleanup(false);
    }
    node->setVisible(true);
    layer.addChild(node, TutorialMask::kOverlayZOrder);
}

}  // namespace

TutorialMask::Ptr TutorialMask::create() {
    auto mask = std::make_shared<TutorialMask>();
    // The stencil has to exist before the first addHole, holeCount or removeHightLight, which use
    // it without a check.
    mask->adoptStencil();
    mask->setAnchorPoint(platform::Vec2(0, 0));
    mask->setPosition(0, 0);
    if (platform::Director::hasInstance()) {
        mask->setContentSize(platform::Director::getInstance().getWinSize());
    }
    mask->setColor(platform::Color3B{0, 0, 0});
    mask->setOpacity(kCoverOpacity);
    mask->setTouchBlocking(true);
    return mask;
}

void TutorialMask::onEnter() {
    // On top of what it covers, under what is placed over it: the same
    // depth rule as the buttons and dialog masks.
    if (getParent() != nullptr) {
        // Worked out on each entry, since the depth depends on where the mask is attached at that
        // moment. An inherent order of 100 gives priority -100.
        setTouchPriority(-Common::getInherientZorder(*this));
    }
    platform::InvertedClippingNode::onEnter();
}

void TutorialMask::onExit() {
    platform::InvertedClippingNode::onExit();
    // A mask that enters the scene again therefore starts without holes, and its targets must be
    // highlighted anew.
    removeHightLight();
}

void TutorialMask::addHole(const std::shared_ptr<CropHole>& hole) {
    if (hole) {
        getStencil()->addChild(hole, kHoleZOrder);
    }
}

void TutorialMask::removeHightLight() {
    // A copy of the list, because each removal below changes the stencil's children; its shared
    // pointers also keep a hole alive until it is back in the pool.
    const std::vector<platform::Node::Ptr> holes = getStencil()->getChildren();
    for (const platform::Node::Ptr& n : holes) {
        n->removeFromParentAndCleanup(true);
        // A hole taken off while the mask was not in the scene has not gone
        // back on its exit; it does now (once, whichever came first).
        if (auto hole = std::dynamic_pointer_cast<CropHole>(n)) {
            HolePool::put(hole);
        }
    }
}

std::size_t TutorialMask::holeCount() const {
    return getStencil()->getChildrenCount();
}

void TutorialMask::remove() {
    if (getParent() != nullptr) {
        removeFromParentAndCleanup(true);
    }
}

// Looks the name up afresh on each call. The same node is stored once, however often it is shown,
// while a different node later found under that name is added beside the earlier one. Returns
// null, and stores nothing, when the name is unknown.
platform::Node::Ptr TutorialMask::keep(const std::string& name) {
    platform::Node::Ptr node = ObjectCreator::getObjectByName(name);
    if (node && std::find(kept_.begin(), kept_.end(), node) == kept_.end()) {
        kept_.push_back(node);
    }
    return node;
}

void TutorialMask::hightLightObjectOnMask(const std::string& objectname,
                                          const platform::Node::Ptr&) {
    // Looked up directly and not through keep, since the target is only measured here and never
    // moved.
    platform::Node::Ptr object = ObjectCreator::getObjectByName(objectname);
    if (!object) {
        logLine("no node " + objectname + " to uncover");
        return;
    }
    CropHole::Ptr hole = HolePool::get();
    const platform::Size shown = displayedSize(*object);
    const platform::Size own = hole->getContentSize();
    // The factor comes from the hole's unscaled size, so a scale left from an earlier use has no
    // effect: a hole 50 wide over a node shown 200 wide gets 4. A zero size falls back to 1 to
    // avoid dividing by zero.
    hole->setScaleX(own.width > 0 ? shown.width / own.width : 1);
    hole->setScaleY(own.height > 0 ? shown.height / own.height : 1);
    hole->setPosition(getStencil()->convertToNodeSpace(worldPosition(*object)));
    hole->setVisible(true);
    addHole(hole);
}

// Attaches the dialog first, then aligns it against the layer. An alignment name that is not
// handled leaves that coordinate as it was. A missing button or label is logged, but the dialog
// still shows.
void TutorialMask::showDialog(const std::string& dialogname, const std::string& buttonname,
                              const std::string& labelname, const std::string& content,
                              const std::string& posXType, double, const std::string& posYType,
                              double posYValue, bool showbutton,
                              const platform::Node::Ptr& workinglayer) {
    platform::Node::Ptr dialog = keep(dialogname);
    if (!dialog || !workinglayer) {
        logLine(dialog ? "no working layer for " + dialogname : "no dialog " + dialogname);
        return;
    }
    attachOver(dialog, *workinglayer);
    if (posXType == "AlignCenterX") {
        Common::alignCenterXWithNode(*dialog, *workinglayer);
    }
    if (posYType == "AlignTop") {
        // The offset is in design units and is scaled here: 40 at a MinScale of 0.5 becomes 20.
        Common::alignTopWithNode(*dialog, *workinglayer, posYValue * UiLayoutParser::MinScale);
    } else if (posYType == "AlignCenterY") {
        Common::alignCenterYWithNode(*dialog, *workinglayer);
    }
    if (auto button = std::dynamic_pointer_cast<Button>(keep(buttonname))) {
        button->setVisible(showbutton);
        if (showbutton) {
            // The kept button holds this callback for as long as it lives, so a weak pointer
            // avoids keeping the layer alive too. If the layer is gone by the click, the event
            // carries null.
            std::weak_ptr<platform::Node> layer = workinglayer;
            button->setClickupCallback([buttonname, layer](double, double) {
                // The level is read at the click, not when the dialog is shown.
                EventCenter::postEvent(TutorialEngine::EVENT_CLICKBUTTON, 0,
                                       {TutorialMask::clickLevel(), buttonname, layer.lock()});
            });
            // The button now lies above the mask and is touched before it.
            button->resetTouchPriority(-Common::getInherientZorder(*button));
            ActionOperator::playActionByName(button, "buttonScale");
        }
    } else if (showbutton) {
        logLine("no button " + buttonname + " on " + dialogname);
    }
    if (auto* label = StrokeTTFFont::from(ObjectCreator::getObjectByName(labelname))) {
        label->setString(content);
    } else {
        logLine("no label " + labelname + " on " + dialogname);
    }
}

void TutorialMask::showArrow(const platform::Node* pointobject, const std::string& arrowname,
                             const std::string& direction, double moveDistance,
                             const platform::Node::Ptr& workinglayer) {
    if (pointobject == nullptr) {
        return;
    }
    platform::Node::Ptr arrow = keep(arrowname);
    if (!arrow || !workinglayer) {
        logLine(arrow ? "no working layer for " + arrowname : "no arrow " + arrowname);
        return;
    }
    // Target and arrow are described in the working layer's space, where the arrow will be
    // attached. The target is measured once, so the arrow does not follow it if it moves later.
    // Unlike the dialog's offset, moveDistance goes in unscaled, with MinScale beside it.
    ArrowPlacement::Input in;
    in.arrow = displayedSize(*arrow);
    in.arrowAnchor = arrow->getAnchorPoint();
    in.target = workinglayer->convertToNodeSpace(worldPosition(*pointobject));
    in.targetSize = displayedSize(*pointobject);
    in.targetAnchor = pointobject->getAnchorPoint();
    in.moveDistance = moveDistance;
    in.minScale = UiLayoutParser::MinScale;
    // Ends the endless bobbing of an earlier showing, which would otherwise compete with the new
    // one. It comes before the direction check, so a refused arrow is stopped as well.
    arrow->stopAllActions();
    const std::optional<ArrowPlacement::Result> at = ArrowPlacement::place(direction, in);
    if (!at) {
        logLine("no arrow direction " + direction + "; " + arrowname + " stays hidden");
        if (arrow->getParent() != nullptr) {
            arrow->removeFromParentAndCleanup(true);
        }
        return;
    }
    attachOver(arrow, *workinglayer);
    // Set before the action starts, because the first MoveTo begins wherever the arrow then is.
    arrow->setPosition(at->start);
    arrow->setRotation(at->rotation);
    // Each round goes out to away and back to start, so it ends where the next begins and repeats
    // without a jump. One round lasts twice kMoveTime.
    arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveTo::create(ArrowPlacement::kMoveTime, at->away),
        platform::MoveTo::create(ArrowPlacement::kMoveTime, at->start))));
}

void TutorialMask::hideArrow(const std::string& arrowname) {
    hideNode(arrowname);
}

void TutorialMask::hideNode(const std::string& name) {
    // Kept before it is detached, so the node survives when its parent lets go of it and can be
    // shown again.
    platform::Node::Ptr node = keep(name);
    if (!node) {
        logLine("no node " + name + " to take down");
        return;
    }
    // Stops the actions even of a node that has no parent and so skips the removal below.
    node->stopAllActions();
    if (node->getParent() != nullptr) {
        node->removeFromParentAndCleanup(true);
    }
}

void TutorialMask::disableAllButton() {
    ButtonHelper::disableAllButton();
}

void TutorialMask::enableAllButton() {
    ButtonHelper::enableAllDisabledButton();
}

void TutorialMask::enableButton(const std::string& name) {
    ButtonHelper::enableButtonByName(name);
}

void TutorialMask::setSkillbarProgress(double percent) {
    if (!GameScene::exists()) {
        return;
    }
    const SkillBar::Ptr& bar = GameScene::getInstance()->skillbar();
    if (!bar) {
        return;
    }
    // Despite its name, percent is a fraction with 1 as full. With a full count of 30, 0.25 gives
    // 7.5, which is rounded down to 7.
    bar->updateColorAndCount(static_cast<int>(std::floor(SkillBar::FULL_SKILLCOUNT() * percent)),
                             std::nullopt);
    bar->changePercent();
}

int TutorialMask::clickLevel() {
    if (GameScene::exists()) {
        return GameScene::getInstance()->getLevel();
    }
    // At least 1, so a stored maximum of 0 still posts a valid first level.
    return std::max(1, DataHelper::getMaxLevel());
}
