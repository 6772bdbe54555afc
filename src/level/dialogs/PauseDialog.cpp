/*
 * Puts the pause panel on screen, keeps its music and sound button pairs in step with the settings
 * and turns clicks into calls on the level scene. create() looks up the nodes and wires the
 * buttons once; show() then attaches mask and panel and refreshes both pairs each time. replay()
 * and toMap() give up the running try, so they charge a life and report the try before leaving,
 * while resume() and exit() charge nothing. The button callbacks hold the dialog weakly.
 */
#include "level/dialogs/PauseDialog.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/services/UserReport.h"
#include "engine/sound/MusicButtonUtil.h"
#include "engine/sound/Resource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/GameScene.h"
#include "level/LevelLives.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "level/dialogs/GameDialog.h"

namespace {

using DialogParts::wire;

// Supplies the bubble count for the reports; a scene without a board gives 0 instead of a null
// access.
int bubblesOnBoard(GameScene& scene) {
    return scene.bubbles() ? static_cast<int>(scene.bubbles()->getBubblesFromMatrix()->size()) : 0;
}

}  // namespace

PauseDialog::Ptr PauseDialog::create() {
    auto node = ObjectCreator::getObjectByName("PauseDialog");
    if (!node) {
        xlog(std::string() + "PauseDialog: the layout has no PauseDialog; no pause dialog");
        return nullptr;
    }
    auto d = std::make_shared<PauseDialog>();
    d->node_ = node;
    d->masklayer_ = ObjectCreator::getObjectByName("MaskLayer");
    d->resume_ = ObjectCreator::getObjectByName("PauseDialogResumeButton");
    d->musicOpen_ = ObjectCreator::getObjectByName("pauseMusicOpenButton");
    d->musicClose_ = ObjectCreator::getObjectByName("pauseMusicCloseButton");
    d->soundOpen_ = ObjectCreator::getObjectByName("pauseSoundOpenButton");
    d->soundClose_ = ObjectCreator::getObjectByName("pauseSoundCloseButton");
    std::weak_ptr<PauseDialog> self = d;
    wire(d->resume_, self, &PauseDialog::resume);
    wire(ObjectCreator::getObjectByName("PauseDialogExitButton"), self, &PauseDialog::exit);
    wire(ObjectCreator::getObjectByName("PauseDialogReplayButton"), self, &PauseDialog::replay);
    wire(ObjectCreator::getObjectByName("PauseDialogMapButton"), self, &PauseDialog::toMap);
    // Both calls use weak_from_this(), which works here because make_shared already owns the
    // dialog. Moved into a constructor, they would capture an empty pointer and the buttons would
    // not refresh.
    d->initMusicButton();
    d->initSoundButton();
    d->hide();
    return d;
}

void PauseDialog::show(platform::Node* parent) {
    // Starting from the detached state lets show() be repeated, also after replay() has left the
    // panel invisible or moved out but still attached.
    hide();
    Helper::playEffect(Resource::SOUND_PANELIN);
    parent = GameDialog::parentOr(parent, "PauseDialog.show");
    if (!parent) {
        return;
    }
    const int z = GameDialog::layoutZOrder(node_.get());
    GameDialog::attachWithMask(*parent, masklayer_, z, node_, z);
    refreshMusicButtons();
    refreshSoundButtons();
    if (resume_) {
        ActionOperator::playActionByName(resume_, "buttonScale");
    }
    ActionOperator::playActionByName(node_, "MoveIn");
}

// Nothing here detaches the panel itself, so isShow() stays true after the animation until hide()
// runs.
void PauseDialog::moveOut(std::function<void()> callback) {
    Helper::playEffect(Resource::SOUND_PANELOUT);
    GameDialog::detach(masklayer_, false);
    ActionOperator::playActionByName(node_, "MoveOut", 0, std::move(callback));
}

void PauseDialog::hide() {
    GameDialog::detach(node_, false);
    GameDialog::detach(masklayer_, false);
}

void PauseDialog::initMusicButton() {
    wireSwitch(musicOpen_, musicClose_, MusicButtonUtil::resetMusic,
               &PauseDialog::refreshMusicButtons);
}

void PauseDialog::initSoundButton() {
    wireSwitch(soundOpen_, soundClose_, MusicButtonUtil::resetSound,
               &PauseDialog::refreshSoundButtons);
}

void PauseDialog::wireSwitch(const platform::Node::Ptr& open, const platform::Node::Ptr& close,
                             void (*toggle)(), void (PauseDialog::*refresh)()) {
    std::weak_ptr<PauseDialog> self = weak_from_this();
    for (const auto& node : {open, close}) {
        if (auto b = std::dynamic_pointer_cast<Button>(node)) {
            // Both buttons get the same callback, so whichever of the pair is clicked flips the
            // setting. `toggle` is a plain function and runs even when the dialog is gone; the
            // refresh needs the dialog and is skipped then.
            b->setClickupCallback([self, toggle, refresh](double, double) {
                toggle();
                if (auto s = self.lock()) {
                    ((*s).*refresh)();
                }
            });
        }
    }
}

void PauseDialog::refreshMusicButtons() {
    MusicButtonUtil::setMusicButtonEnable(musicOpen_, musicClose_, Resource::MUSIC_GAME);
}

void PauseDialog::refreshSoundButtons() {
    MusicButtonUtil::setSoundButtonEnable(soundOpen_, soundClose_);
}

void PauseDialog::resume() {
    if (GameScene::exists()) {
        GameScene::getInstance()->resume();
    }
}

void PauseDialog::exit() {
    // The move-out's own effect follows at once and is swallowed by the
    // effect gate, so it sounds once.
    Helper::playEffect(Resource::SOUND_PANELOUT);
    resume();
}

void PauseDialog::replay() {
    if (!GameScene::exists()) {
        return;
    }
    auto scene = GameScene::getInstance();
    // The abandoned try costs a life.
    LevelLives::changeLife(-1);
    UserReport::replayEvent(scene->getLevel(), bubblesOnBoard(*scene), scene->getShootCount(),
                            "Replay");
    // Another life must remain to play.
    if (LevelLives::getLifeCount() <= 0) {
        // The charge is given back because the try is not abandoned after all: with 1 life the
        // count goes from 1 to 0 and back to 1, while with 2 lives it drops to 1 and the replay
        // goes ahead.
        LevelLives::changeLife(1);
        // The panel is made invisible but stays attached; show() in the second callback attaches
        // it afresh and makes it visible again.
        node_->setVisible(false);
        std::weak_ptr<PauseDialog> self = weak_from_this();
        std::weak_ptr<GameScene> weakScene = scene;
        DialogSeams::showNoLifeDialog(
            *scene,
            [weakScene] {
                if (auto s = weakScene.lock()) {
                    ShieldLayer::init();
                    ShieldLayer::addShieldLayer(*s);
                }
            },
            [self] {
                if (auto s = self.lock()) {
                    s->show();
                }
            });
        return;
    }
    moveOut();
    scene->replay();
}

// Unlike replay(), this does not ask for a remaining life, so the last one may be spent here. The
// panel is detached at once, without "MoveOut".
void PauseDialog::toMap() {
    if (!GameScene::exists()) {
        return;
    }
    auto scene = GameScene::getInstance();
    LevelLives::changeLife(-1);
    UserReport::replayEvent(scene->getLevel(), bubblesOnBoard(*scene), scene->getShootCount(),
                            "ToMap");
    hide();
    // The level scene stays paused until its next level load.
    Helper::enterMapScene();
    DialogSeams::hideMapPlayDialog();
}
