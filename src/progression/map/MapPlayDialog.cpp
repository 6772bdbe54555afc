/*
 * Runs the level start dialog from its showing to the loading scene. The caller sets the level
 * before showing the dialog, because the before-show callback reads it to fill the title, the
 * stars and the boosters. enableButtonContainer_ holds the buttons that are switched off and on
 * together: initUI puts Play and Close in, each showing adds the boosters enabled for the level,
 * and resumeButton cuts the list back. The dialog ends either through enterGame, which starts the
 * level, or through close.
 */
#include "progression/map/MapPlayDialog.h"

#include "engine/core/Common.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/ModalLayer.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "level/tutorial/TutorialEngine.h"
#include "progression/start/LoadingScene.h"

namespace {

std::function<void(const std::string&)>& fullScreenAdHook() {
    // The static lives inside the function, so it is constructed at first use and can be set at
    // any point of the start-up.
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Boosters go into the enabled list as their buttons.
platform::Node::Ptr buttonOf(const Booster::Ptr& b) {
    return b ? platform::Node::Ptr(b->button()) : nullptr;
}

}  // namespace

void MapPlayDialog::setFullScreenAdHook(std::function<void(const std::string& scene)> hook) {
    fullScreenAdHook() = std::move(hook);
}

bool MapPlayDialog::hasFullScreenAdHook() {
    return static_cast<bool>(fullScreenAdHook());
}

Booster::Ptr MapPlayDialog::boosterButton(const std::string& name) const {
    auto it = booster_.find(name);
    return it == booster_.end() ? nullptr : it->second;
}

MapPlayDialog::MapPlayDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

MapPlayDialog::Ptr MapPlayDialog::create(const platform::Node::Ptr& parent) {
    auto node = ObjectCreator::getObjectByName(kName);
    if (!node) {
        xlog("MapPlayDialog: no layout holds MapPlayDialog; no level start dialog");
        return nullptr;
    }
    // The dialog must belong to a shared pointer before initUI runs, since initUI takes
    // weak_from_this, which is still empty inside a constructor.
    auto d = std::make_shared<MapPlayDialog>(node, ObjectCreator::getObjectByName("MapMaskLayer"));
    node->setVisible(false);
    d->parent_ = parent;
    d->initUI();
    d->hide();
    d->levelstar_ = LevelStarBar::create(
        ObjectCreator::getObjectByName("MapPlayDialogLevelStarNode"), node,
        {"MapPlayDialogLevelStar1", "MapPlayDialogLevelStar2", "MapPlayDialogLevelStar3"});
    std::weak_ptr<MapPlayDialog> self = d;
    // The dialog stores this callback itself; a weak pointer keeps it from owning itself. Doing
    // the filling here rather than in create lets one dialog serve a different level at each
    // showing.
    d->beforeShowCallback = [self] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        DialogParts::setText(s->title_, "Level " + std::to_string(s->level_));
        DialogParts::setVisible(s->blacklayer_, true);
        if (s->levelstar_) {
            // A locked level's -1 shows no star.
            s->levelstar_->setCompleteStar(DataHelper::getLevelStar(s->level_), false);
        }
        s->initAllChartbooster();
    };
    return d;
}

void MapPlayDialog::initUI() {
    if (masklayer_) {
        if (masklayer_->getParent()) {
            masklayer_->removeFromParentAndCleanup(false);
        }
        ModalLayer::extend(masklayer_);
        if (auto modal = ModalLayer::of(*masklayer_)) {
            modal->setTouchEnable(false);
        }
    }
    blacklayer_ = ObjectCreator::getObjectByName("MapBlackLayer");
    DialogParts::setVisible(blacklayer_, false);
    title_ = ObjectCreator::getObjectByName("MapPlayDialogTitle");
    playButton_ = ObjectCreator::getObjectByName("MapDialogPlayButton");
    closebutton_ = ObjectCreator::getObjectByName("MapPlayDialogCloseButton");
    std::weak_ptr<MapPlayDialog> self = weak_from_this();
    DialogParts::wire(playButton_, self, &MapPlayDialog::enterGame);
    DialogParts::wire(closebutton_, self, &MapPlayDialog::close);
    // A layout may lack either button; null entries are kept out of the list.
    for (const auto& b : {playButton_, closebutton_}) {
        if (b) {
            enableButtonContainer_.push_back(b);
        }
    }
}

bool MapPlayDialog::isShow() const {
    // The node is tested as well because MapScene::onEnter makes the node invisible without
    // calling hide, so the base class alone may still report the dialog as shown.
    return GameDialog::isShow() && node_->isVisible();
}

void MapPlayDialog::initAllChartbooster() {
    auto container = ObjectCreator::getObjectByName("ChooseBoosters");
    for (const auto& entry : ChartboosterUtil::getBoosterInDialog()) {
        initOneChartbooster(entry.name, entry.playdialogholder, container);
    }
}

void MapPlayDialog::initOneChartbooster(const std::string& boostername,
                                        const std::string& hostername,
                                        const platform::Node::Ptr& parent) {
    // The lookup inserts an empty entry for a new name, which the code below either fills or
    // removes.
    auto& b = booster_[boostername];
    if (!b) {
        auto holder = ObjectCreator::getObjectByName(hostername);
        if (!holder || !parent) {
            xlog("MapPlayDialog: no place " + hostername + " for the booster " + boostername);
            // Without the erase, a null booster would stay in the map. The reference b is dead
            // from here on, so the function returns at once; the next showing tries again.
            booster_.erase(boostername);
            return;
        }
        // Made at the first showing; later ones reuse the button and only refresh its content and
        // state.
        b = Booster::create(boostername, *parent, holder->getPosition(), hostername);
    }
    b->initContent(boostername);
    const bool enabled = DataHelper::isChartboosterEnabled(boostername, level_);
    b->setEnable(enabled);
    if (enabled) {
        // A booster without stock is never taken in, whatever was saved.
        b->setSelect(DataHelper::isChartboosterSelected(boostername) &&
                     DataHelper::getChartboosterCount(boostername) > 0);
        // resumeButton empties the boosters out again, so repeated showings do not pile up
        // duplicates as long as it runs after each of them.
        enableButtonContainer_.push_back(buttonOf(b));
    } else {
        // A booster not enabled for this level stays out of the list, so resumeButton does not
        // switch it on.
        b->hideSelecter();
    }
}

void MapPlayDialog::disableButtonInDialog() {
    for (const auto& b : enableButtonContainer_) {
        DialogParts::setEnabled(b, false);
    }
}

void MapPlayDialog::resumeButton() {
    // Enabling comes before the clearing, because the boosters of this showing are known only
    // through the list.
    for (const auto& b : enableButtonContainer_) {
        DialogParts::setEnabled(b, true);
    }
    // Play and Close stay; the boosters are listed again at the next showing.
    enableButtonContainer_.clear();
    for (const auto& b : {playButton_, closebutton_}) {
        if (b) {
            enableButtonContainer_.push_back(b);
        }
    }
}

void MapPlayDialog::enterGame() {
    if (fullScreenAdHook()) {
        fullScreenAdHook()("MapScene");
    }
    // The tutorial event goes out while the dialog is still visible. Its node is null when the map
    // layer is already gone.
    EventCenter::postEvent(TutorialEngine::EVENT_CLICKBUTTON, 0,
                           {level_, std::string("MapDialogPlayButton"), parent_.lock()});
    Helper::playEffect(Resource::SOUND_PLAY);
    DialogParts::setVisible(blacklayer_, false);
    node_->setVisible(false);
    hide();
    DialogSeams::moveOutRank();
    // The level is copied so that the loading callback needs nothing from this dialog, whatever
    // happens to it before the game scene is entered.
    const int level = level_;
    // The callback is set before the loading scene is entered, so it is in place when that scene
    // starts.
    LoadingScene::setLoadingCallback([level] { Helper::enterGameScene(level); });
    Helper::enterLoadingScene();
}

void MapPlayDialog::close() {
    Helper::playEffect(Resource::SOUND_PANELOUT);
    std::weak_ptr<MapPlayDialog> self = weak_from_this();
    // Hiding is left to the callback of moveOut, and the weak pointer makes it do nothing if the
    // dialog has been destroyed by then.
    moveOut([self] {
        if (auto s = self.lock()) {
            DialogParts::setVisible(s->blacklayer_, false);
            s->node_->setVisible(false);
            s->hide();
            DialogSeams::moveOutRank();
        }
    });
}
