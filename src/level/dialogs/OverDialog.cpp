/*
 * Runs the failure panel through create(), show() and hide(), all working on the nodes looked up
 * in create(). show() first returns to the hidden state, then refills boosters and reasons,
 * attaches mask and panel and starts the entry animation, whose end brings in the rank. toMap()
 * and a replay() with a life left both lead to hide(), which also gives the score bar and toolbar
 * back. Animation callbacks hold the dialog weakly, so a pending one neither keeps it alive nor
 * touches it once it is gone.
 */
#include "level/dialogs/OverDialog.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/GameScene.h"
#include "level/LevelLives.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "level/dialogs/GameDialog.h"

using DialogParts::setText;
using DialogParts::setVisible;

// A missing panel node fails the creation; the other lookups are stored as they come. The closing
// hide() takes panel and mask out of the layout, so isShow() is false until the first show(), and
// node_ keeps the detached panel alive.
OverDialog::Ptr OverDialog::create() {
    auto node = ObjectCreator::getObjectByName("OverDialog");
    if (!node) {
        xlog(std::string() + "OverDialog: the layout has no OverDialog; no failed dialog");
        return nullptr;
    }
    auto d = std::make_shared<OverDialog>();
    d->node_ = node;
    d->masklayer_ = ObjectCreator::getObjectByName("MaskLayer");
    d->levelLabel_ = ObjectCreator::getObjectByName("FailLevelLabel");
    d->snowfailedNode_ = ObjectCreator::getObjectByName("FailedReasonNde_small");
    d->snowfailedReasonLabel_ = ObjectCreator::getObjectByName("FailedReasonLabel");
    d->animalfailedNode_ = ObjectCreator::getObjectByName("FailedReasonNde_big");
    d->animalfailedReasonLabel_ = ObjectCreator::getObjectByName("FailedReasonLabel_Big");
    d->infectFailedIcon_ = ObjectCreator::getObjectByName("InfectFailedIcon");
    std::weak_ptr<OverDialog> self = d;
    DialogParts::wire(ObjectCreator::getObjectByName("OverDialogReplayButton"), self,
                      &OverDialog::replay);
    auto mapButton = ObjectCreator::getObjectByName("OverDialogMapButton");
    if (auto b = std::dynamic_pointer_cast<Button>(mapButton)) {
        b->setTouchPriority(MAP_BUTTON_ZORDER);
    }
    DialogParts::wire(mapButton, self, &OverDialog::toMap);
    d->hide();
    return d;
}

void OverDialog::show(int l) {
    // The icon is cleared up front because setFailedReason() can switch it on but not off;
    // otherwise an infection would still show at the next, ordinary loss.
    setVisible(infectFailedIcon_, false);
    level = l;
    // hide() turns the scene bars back on, so it has to run before they are switched off below.
    hide();
    initAllChartbooster();
    setSceneBarsVisible(false);
    setFailedReason();
    platform::Node* parent = GameDialog::defaultParent("OverDialog.show");
    if (!parent) {
        return;
    }
    const int z = GameDialog::layoutZOrder(node_.get());
    GameDialog::attachWithMask(*parent, masklayer_, z, node_, z);
    setText(levelLabel_, "Level " + std::to_string(l));
    xlog(std::string() + "OverDialog: level " + std::to_string(l) + " failed");
    std::weak_ptr<OverDialog> self = weak_from_this();
    ActionOperator::playActionByName(node_, "MoveIn", 0, [self, l] {
        if (auto d = self.lock()) {
            DialogSeams::showRank(d->node_, l);
        }
    });
    Helper::playEffect(Resource::SOUND_LOSE);
}

// Unlike GameDialog::moveOut, this runs the animation alone: the mask stays attached and the bars
// stay hidden until the callback or a later call runs hide().
void OverDialog::moveOut(std::function<void()> callback) {
    ActionOperator::playActionByName(node_, "MoveOut", 0, std::move(callback));
}

// create() and show() call this whatever state the dialog is in, which GameDialog::detach allows.
// Actions of both nodes go on, the mask's included, unlike in GameDialog::hide.
void OverDialog::hide() {
    DialogSeams::moveOutRank();
    setSceneBarsVisible(true);
    GameDialog::detach(node_, false);
    GameDialog::detach(masklayer_, false);
}

void OverDialog::setSceneBarsVisible(bool on) {
    setVisible(ObjectCreator::getObjectByName("ScoreBar"), on);
    if (GameScene::exists()) {
        setVisible(GameScene::getInstance()->toolbar(), on);
    }
}

void OverDialog::initAllChartbooster() {
    auto parent = ObjectCreator::getObjectByName("BoosterNode");
    for (const auto& entry : ChartboosterUtil::getBoosterInDialog()) {
        initOneChartbooster(entry.name, entry.overdialogholder, parent);
    }
}

void OverDialog::initOneChartbooster(const std::string& boostername, const std::string& holdername,
                                     const platform::Node::Ptr& parent) {
    // A booster is built once per name and found again in booster_ on later shows; then its
    // content, enabled state and selection are renewed. Without a holder in the layout it sits at
    // (0, 0). Without a parent nothing is created or stored, so the next show tries again.
    auto it = booster_.find(boostername);
    if (it == booster_.end()) {
        if (!parent) {
            return;
        }
        platform::Vec2 at(0, 0);
        if (auto holder = ObjectCreator::getObjectByName(holdername)) {
            at = holder->getPosition();
        }
        it = booster_.emplace(boostername, Booster::create(boostername, *parent, at, holdername))
                 .first;
    }
    Booster& b = *it->second;
    b.initContent(boostername);
    const int sceneLevel = GameScene::exists() ? GameScene::getInstance()->getLevel() : level;
    const bool enabled = DataHelper::isChartboosterEnabled(boostername, sceneLevel);
    b.setEnable(enabled);
    if (enabled) {
        b.setSelect(DataHelper::isChartboosterSelected(boostername) &&
                    DataHelper::getChartboosterCount(boostername) > 0);
    } else {
        b.hideSelecter();
    }
}

// The two goals are judged separately, so both reasons can show at once, and visibility is set
// both ways because the nodes are reused. An infection replaces the count text only after at least
// one shot.
void OverDialog::setFailedReason() {
    if (!GameScene::exists() || !GameScene::getInstance()->bubbles()) {
        setVisible(snowfailedNode_, false);
        setVisible(animalfailedNode_, false);
        return;
    }
    auto scene = GameScene::getInstance();
    const BubbleMatrix& board = *scene->bubbles();
    if (board.HoneyCount > 0) {
        setVisible(snowfailedNode_, true);
        if (scene->isHoneyColorInfected() && scene->getShootCount() > 0) {
            setVisible(infectFailedIcon_, true);
            setText(snowfailedReasonLabel_, "Infected!");
        } else {
            // With HoneyCount 10 and CurrentHoneyCount 3 the label reads "7 / 10".
            setText(snowfailedReasonLabel_,
                    std::to_string(board.HoneyCount - board.CurrentHoneyCount) + " / " +
                        std::to_string(board.HoneyCount));
        }
    } else {
        setVisible(snowfailedNode_, false);
    }
    if (board.bigHoneyCount > 0) {
        setVisible(animalfailedNode_, true);
        setText(animalfailedReasonLabel_,
                std::to_string(board.bigHoneyCount - board.CurrentBigHoneyCount) + " / " +
                    std::to_string(board.bigHoneyCount));
    } else {
        setVisible(animalfailedNode_, false);
    }
}

void OverDialog::replay() {
    if (!GameScene::exists()) {
        return;
    }
    auto scene = GameScene::getInstance();
    if (LevelLives::getLifeCount() <= 0) {
        // The level stays lost and this dialog stays under the no-lives dialog.
        auto movedIn = [] {
            if (BuyBoosterDialog::isShow()) {
                DialogSeams::hideNoLifeDialog();
                ShieldLayer::removeShieldLayer();
            }
        };
        // The shield goes up only when showNoLifeDialog() reports success; otherwise it would
        // stand there with no dialog above the lost level.
        if (DialogSeams::showNoLifeDialog(*scene, movedIn, {})) {
            ShieldLayer::init();
            ShieldLayer::addShieldLayer(*scene);
        }
        return;
    }
    // No life is charged: losing the level took one already.
    std::weak_ptr<OverDialog> self = weak_from_this();
    // hide() waits for the end of "MoveOut", while scene->replay() below is called without waiting
    // for it.
    moveOut([self] {
        if (auto d = self.lock()) {
            d->hide();
        }
    });
    scene->replay();
}

void OverDialog::toMap() {
    hide();
    Helper::enterMapScene();
}
