/*
 * Presents a won level's result and leads on to a replay or the next level. create collects the
 * layout's nodes once; show fills them in, attaches the dialog and leaves the rest to the end of
 * the entry sequence. hide may be called whether or not the dialog is attached, so show and both
 * buttons begin by clearing everything through it. Attaching and detaching use GameDialog's static
 * helpers, though the class does not derive from it.
 */
#include "level/dialogs/CompleteDialog.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/GameScene.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "level/dialogs/GameDialog.h"
#include "level/tutorial/TutorialEngine.h"

using DialogParts::setText;

CompleteDialog::Ptr CompleteDialog::create() {
    auto node = ObjectCreator::getObjectByName("CompleteDialog");
    if (!node) {
        xlog(std::string() +
             "CompleteDialog: the layout has no CompleteDialog; no complete dialog");
        return nullptr;
    }
    auto d = std::make_shared<CompleteDialog>();
    d->node_ = node;
    d->masklayer_ = ObjectCreator::getObjectByName("MaskLayer");
    d->levelstar_ = LevelStarBar::create(ObjectCreator::getObjectByName("CompleteLevelStarNode"),
                                         node, {"LevelStar1", "LevelStar2", "LevelStar3"});
    d->scorelabel_ = ObjectCreator::getObjectByName("CompleteLevelScoreLabel");
    d->coinlabel_ = ObjectCreator::getObjectByName("CompleteLevelCoinLabel");
    d->levelLabel_ = ObjectCreator::getObjectByName("completeShowLevel");
    // The fireworks burst at this sprite's layout position; without it they stay at 0, 0.
    if (auto sprite = ObjectCreator::getObjectByName("CompleteLabelSprite")) {
        d->fireWorkX_ = sprite->getPositionX();
        d->fireWorkY_ = sprite->getPositionY();
    }
    for (const char* file : {"complete.plist"}) {
        auto p = XParticleSystemQuad::create(file);
        // Kept stopped until showFireworks restarts it.
        p->stopSystem();
        d->fireworks_.push_back(p);
    }
    std::weak_ptr<CompleteDialog> self = d;
    DialogParts::wire(ObjectCreator::getObjectByName("CompleteReplayButton"), self,
                      &CompleteDialog::replay);
    DialogParts::wire(ObjectCreator::getObjectByName("CompleteNextButton"), self,
                      &CompleteDialog::next);
    d->hide();
    return d;
}

void CompleteDialog::show(platform::Node* parent, int s, long long sc, long long c, int l) {
    // The result is stored first, so the fields hold it even when no parent is found and nothing
    // is shown.
    star = s;
    score = sc;
    coin = c;
    level = l;
    setText(levelLabel_, "LEVEL" + std::to_string(l));
    // Clears what an earlier showing left: its fireworks, ranking strip and parent.
    hide();
    parent = GameDialog::parentOr(parent, "CompleteDialog.show");
    if (!parent) {
        return;
    }
    // Attached hidden: "ScaleShow" brings it on screen.
    const int z = GameDialog::layoutZOrder(node_.get());
    // Both share the dialog's own z order, and attachWithMask adds the mask first.
    GameDialog::attachWithMask(*parent, masklayer_, z, node_, z, false);
    setText(scorelabel_, StrokeTTFFont::numberText(static_cast<double>(sc)));
    setText(coinlabel_, "+" + std::to_string(c));
    if (levelstar_) {
        levelstar_->setCompleteStar(s, true);
    }
    xlog(std::string() + "CompleteDialog: level " + std::to_string(l) + ", " + std::to_string(s) +
         " stars, score " + std::to_string(sc) + ", coins " + std::to_string(c));
    std::weak_ptr<CompleteDialog> self = weak_from_this();
    // Weak, since the dialog owns the node that plays the sequence; the level number is copied for
    // the ranking strip.
    ActionOperator::playActionByName(node_, "ScaleShow", 0, [self, l] {
        auto d = self.lock();
        if (!d) {
            return;
        }
        if (GameScene::exists()) {
            auto scene = GameScene::getInstance();
            EventCenter::postEvent(
                TutorialEngine::EVENT_DIALOGSHOW, 0,
                {scene->getLevel(), std::string(kName), platform::Node::Ptr(scene)});
        }
        DialogSeams::showRank(d->node_, l);
        d->showFireworks();
    });
}

void CompleteDialog::hide() {
    DialogSeams::moveOutRank();
    resetFireworks();
    GameDialog::detach(node_, false);
    GameDialog::detach(masklayer_, false);
}

void CompleteDialog::showFireworks() {
    for (const auto& p : fireworks_) {
        p->setPosition(platform::Vec2(fireWorkX_, fireWorkY_));
        GameDialog::attach(*node_, p, kFireworksZOrder);
        p->resetSystem();
    }
}

void CompleteDialog::resetFireworks() {
    for (const auto& p : fireworks_) {
        p->resetSystem();
        // fireworks_ still holds each system, so removal with cleanup does not destroy it and the
        // next win reuses it.
        GameDialog::detach(p, true);
    }
}

void CompleteDialog::replay() {
    hide();
    // The same level again; lives are neither tested nor charged here.
    if (GameScene::exists()) {
        GameScene::getInstance()->replay();
    }
}

void CompleteDialog::next() {
    hide();
    if (!GameScene::exists()) {
        return;
    }
    auto scene = GameScene::getInstance();
    // Must come before enterMapScene: the map opens the requested start dialog on its next entry.
    // The number is also read before scene->next() runs.
    DialogSeams::playNewLevel(scene->getNextLevel());
    Helper::enterMapScene();
    scene->next();
    // scene is an owning pointer, so the event can still carry it after the map has been entered.
    EventCenter::postEvent(
        TutorialEngine::EVENT_CLICKBUTTON, 0,
        {scene->getLevel(), std::string("CompleteNextButton"), platform::Node::Ptr(scene)});
}
