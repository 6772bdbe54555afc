/*
 * Lists the stored friends in pooled rows and sends a life to the one whose button is pressed.
 * Showing the dialog fills the list and starts the one-second update, which switches rows between
 * button and countdown. A press leaves its row in the shared SocialHelper state; the success
 * callback takes it from there, records the sending and refreshes the rows.
 */
#include "online/screens/SendLifeDialog.h"

#include "engine/core/Common.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "level/dialogs/DialogParts.h"
#include "online/screens/SendLifeCount.h"
#include "online/screens/SendLifeRule.h"
#include "online/social/Social.h"
#include "online/social/SocialUserDefault.h"
#include "online/socialglue/SocialHelper.h"
#include "progression/start/StartScene.h"

SendLifeDialog::SendLifeDialog(platform::Node::Ptr node)
    : SocialListDialog(std::move(node), kDragThreshold) {}

SendLifeDialog::Ptr SendLifeDialog::create() {
    auto node = ObjectCreator::getObjectByName("SendLifeDialog");
    if (!node) {
        XLog::info("SendLifeDialog: no layout holds SendLifeDialog; no send-life dialog");
        return nullptr;
    }
    auto d = std::make_shared<SendLifeDialog>(node);
    node->setVisible(false);
    d->hide();
    d->initUI();
    d->updateSendCount();
    // The dialog owns this callback, so a strong pointer in it would keep the dialog alive for
    // good.
    std::weak_ptr<SendLifeDialog> self = d;
    d->beforeShowCallback = [self] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        Helper::playEffect(Resource::SOUND_PANELIN);
        // The rows come first because starting the timer updates them at once, and that update
        // walks the rows now in the list.
        s->updateSendList();
        s->updateSendLifeTimer();
        // Needed on its own, since updateSendCount writes the label only when the day's count was
        // reset.
        s->setSendCountLabel();
    };
    return d;
}

void SendLifeDialog::initUI() {
    initList("SendlListNode", "SendScrolllayer");
    sendCountLable_ = ObjectCreator::getObjectByName("SendCurentCount");
    closeButton_ =
        std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName("SendCloseButton"));
    DialogParts::wire(closeButton_, weakSelf<SendLifeDialog>(),
                      &SendLifeDialog::closeButtonCallBack);
    addButton(closeButton_);
    rowTemplate_ = ObjectCreator::getObjectByName("SendContainer");
    if (!rowTemplate_) {
        XLog::info("SendLifeDialog: no layout holds SendContainer; the list stays empty");
        return;
    }
    // The template leaves the layout so that only its copies appear; rowTemplate_ keeps it for
    // rows made later.
    GameDialog::detach(rowTemplate_, false);
    const int count = GameSetup::GetInt("sendContainerCount").value_or(kDefaultContainerCount);
    for (int i = 0; i < count; ++i) {
        // Rows all come from the same template, so the first failure ends the filling.
        if (!newRow()) {
            break;
        }
    }
}

SendSocialIcon::Ptr SendLifeDialog::newRow() {
    if (!rowTemplate_) {
        return nullptr;
    }
    auto row = SendSocialIcon::create(*rowTemplate_);
    if (!row) {
        return nullptr;
    }
    std::weak_ptr<SendLifeDialog> self = weakSelf<SendLifeDialog>();
    // Weak as well: the row holds the button and the button holds this callback, which would
    // otherwise form a cycle.
    std::weak_ptr<SendSocialIcon> weakRow = row;
    row->giveButton->setClickupCallback([self, weakRow](double, double) {
        auto s = self.lock();
        auto r = weakRow.lock();
        if (s && r) {
            s->giveButtonCallBack(r);
        }
    });
    // Once per row: the row keeps its button for good.
    addListButton(row->giveButton);
    sendContainerList_.push_back(row);
    return row;
}

void SendLifeDialog::updateSendList() {
    // Last time's rows leave the scroll layer first. If five friends were listed and now three
    // are, the last two rows would otherwise stay on screen.
    for (const auto& row : sendContainerInGame_) {
        GameDialog::detach(row->node, false);
    }
    sendContainerInGame_.clear();
    const auto friends = SocialUserDefault::getFacebookFriendsInfo();
    double height = 0;
    if (Social::isFacebookLogin() && SocialHelper::state().friendsInfo && friends &&
        friends->is_array() && scrolllayer_) {
        std::size_t k = 0;
        for (const nlohmann::json& f : *friends) {
            // newRow appends to the pool, so index k still matches the row used. With a pool of 20
            // and 25 friends, the last five calls make new rows, which are kept for the next
            // showing.
            SendSocialIcon::Ptr row =
                k < sendContainerList_.size() ? sendContainerList_[k] : newRow();
            if (!row) {
                break;
            }
            ++k;
            row->setInfo(f);
            scrolllayer_->addChild(row->node, row->node->getLocalZOrder());
            sendContainerInGame_.push_back(row);
            height += row->height;
        }
    }
    // Placing needs a second pass because the total height is known only after the last row is
    // filled. Rows 100 high go to depths 0, 100 and 200 in a list 300 high. With no login or no
    // friends the height is 0.
    setListHeight(height);
    double depth = 0;
    for (const auto& row : sendContainerInGame_) {
        placeFromTop(*row->node, depth);
        depth += row->height;
    }
}

void SendLifeDialog::updateSendLifeTimer() {
    startEverySecond(
        [](SocialListDialog& d) { static_cast<SendLifeDialog&>(d).updateSendLifeStatus(); });
    // Called directly too, so the rows are right without waiting for a tick.
    updateSendLifeStatus();
}

void SendLifeDialog::updateSendLifeStatus() {
    updateGiveButton();
    updateSendCount();
}

void SendLifeDialog::updateGiveButton() {
    // One reading serves all rows, so their countdowns step together.
    const double now = SendLifeCount::now();
    for (const auto& row : sendContainerInGame_) {
        const double sentAt = DataHelper::getSendLifeTime(row->sid);
        if (const auto left = SendLifeRule::countdownLeft(sentAt, now)) {
            row->showCountdown(Common::formatSecondToHourString(*left));
            continue;
        }
        // -1 marks a friend with no countdown pending. An expired time is replaced by it once, and
        // the check spares a write for such rows every second.
        if (sentAt != -1) {
            DataHelper::setSendLifeTime(row->sid, -1);
        }
        row->showGiveButton();
    }
}

void SendLifeDialog::updateSendCount() {
    if (SendLifeCount::update()) {
        setSendCountLabel();
    }
}

void SendLifeDialog::setSendCountLabel() {
    DialogParts::setText(sendCountLable_, SendLifeRule::countLabel(SendLifeCount::count()));
}

void SendLifeDialog::giveButtonCallBack(const SendSocialIcon::Ptr& row) {
    // A new day may have begun since the count was last looked at.
    updateSendCount();
    // The limit takes precedence: when it is reached, the network is not asked and the count is
    // given as the reason, even offline.
    const bool limit = SendLifeRule::limitReached(SendLifeCount::count());
    if (limit || !Social::isNetworkConnect()) {
        showFailure(limit ? FAILREASON_COUNT : FAILREASON_NET);
        return;
    }
    if (row->sid.empty()) {
        return;
    }
    SocialHelper::state().sendDialogName = SocialHelper::SEND_LIFE_DIALOG;
    // Remembered first: the answer may come back before the call returns.
    SocialHelper::state().sendlifeContainer = row;
    SocialHelper::sendFacebookRequest(row->sid, SocialHelper::GIVE_LIFE_MESSAGE);
}

void SendLifeDialog::sendLifeSuccessCallBack() {
    // Taking the row out empties the slot, so a second success call finds null and cannot count
    // the same life twice. The cast relies on the slot holding nothing but a SendSocialIcon.
    auto row = std::static_pointer_cast<SendSocialIcon>(
        std::exchange(SocialHelper::state().sendlifeContainer, nullptr));
    if (!row) {
        return;
    }
    // The stamp must come before both refreshes: the label reads the raised count, and the button
    // update reads the stored time to start the countdown. The same time then goes out with
    // sendLife.
    const double time = SendLifeCount::stamp(row->sid);
    setSendCountLabel();
    updateGiveButton();
    SocialHelper::sendLife(row->sid, time);
}

void SendLifeDialog::closeButtonCallBack() {
    // The one-second update stops before the list closes; showing the dialog again restarts it
    // through beforeShowCallback.
    stopEverySecond();
    closeList();
}
