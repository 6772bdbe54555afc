/*
 * Lists the player's mails, opens one at a time, and lets the player accept a life or send one
 * back. The row pool is made once in create, and updateMailList refills it from SocialHelper's
 * mail list before each showing. unVisibleMailcontainer_ is the open row; the panel, dheight_, the
 * list's extra height and the countdown belong to it and must change together, which
 * resetContentContainer and closeOpenRow see to. A send-back request is remembered in requestSid_,
 * so its success does not depend on the row still being open.
 */
#include "online/screens/MailDialog.h"

#include <algorithm>

#include "engine/core/Common.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/services/HelperSound.h"
#include "engine/services/UserReport.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "level/dialogs/DialogParts.h"
#include "online/screens/SendLifeCount.h"
#include "online/screens/SendLifeRule.h"
#include "online/social/Social.h"
#include "online/socialglue/SocialHelper.h"
#include "progression/map/MapScene.h"
#include "progression/start/StartScene.h"

MailDialog::MailDialog(platform::Node::Ptr node)
    : SocialListDialog(std::move(node), kDragThreshold) {}

MailDialog::Ptr MailDialog::create() {
    auto node = ObjectCreator::getObjectByName("MailDialog");
    if (!node) {
        XLog::info("MailDialog: no layout holds MailDialog; no mail dialog");
        return nullptr;
    }
    auto d = std::make_shared<MailDialog>(node);
    node->setVisible(false);
    d->hide();
    // initUI and buildPool take weak pointers to the dialog, so they run here, once make_shared
    // has given it an owner, and not in the constructor.
    d->initUI();
    d->buildPool();
    std::weak_ptr<MailDialog> self = d;
    // The dialog stores this callback itself, so it holds the dialog weakly; a shared pointer
    // would be a cycle that never frees it.
    d->beforeShowCallback = [self] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        Helper::playEffect(Resource::SOUND_PANELIN);
        s->updateMailList();
        if (auto map = MapScene::getInstance()) {
            map->setMailCount();
        }
    };
    return d;
}

void MailDialog::initUI() {
    initList("MailListNode", "MailScrolllayer");
    auto button = [](const char* name) {
        return std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(name));
    };
    closeButton_ = button("MailCloseButton");
    mailContentContainer_ = ObjectCreator::getObjectByName("MailContentContainer");
    acceptButton_ = button("MailAcceptButton");
    returnButton_ = button("MailRetainButton");
    returnCompleteButton_ = button("MailReturnCompleteButton");
    returnButtonLabel_ = ObjectCreator::getObjectByName("MailTimerLabel");
    contentLabel_ = ObjectCreator::getObjectByName("MailContentLabel");
    nodeButton_ = button("MailContentButton");
    if (mailContentContainer_) {
        // The scaled height: a panel 200 high at scale 0.5 counts as 100. resetContentContainer
        // compares it with the row height, which is scaled in the same way.
        mailContentContainerH_ =
            mailContentContainer_->getContentSize().height * mailContentContainer_->getScaleY();
        GameDialog::detach(mailContentContainer_, false);
    }
    // This button only carries the countdown. No action is wired to it, and without press scaling
    // it does not react like a button that has one.
    if (returnCompleteButton_) {
        returnCompleteButton_->setVisible(false);
        returnCompleteButton_->setPressScaling(false);
    }
    if (nodeButton_) {
        // Touches pass through to the list so that a drag begun on the panel can scroll it. The
        // button stays disabled until a row is open.
        nodeButton_->setSwallow(false);
        nodeButton_->setEnable(false);
    }
    std::weak_ptr<MailDialog> self = weakSelf<MailDialog>();
    DialogParts::wire(closeButton_, self, &MailDialog::closeButtonCallBack);
    DialogParts::wire(acceptButton_, self, &MailDialog::acceptButtonCallBack);
    DialogParts::wire(returnButton_, self, &MailDialog::returnButtonCallBack);
    DialogParts::wire(nodeButton_, self, &MailDialog::nodeButtonCallBack);
    addButton(closeButton_);
    // These lie on the scrolled list, so a drag across them must not click. The close button is
    // not given the filter.
    for (const auto& b : {acceptButton_, returnButton_, returnCompleteButton_, nodeButton_}) {
        if (b) {
            filter_.attach(b);
        }
    }
}

void MailDialog::buildPool() {
    rowTemplate_ = ObjectCreator::getObjectByName("MailContainer");
    if (!rowTemplate_) {
        XLog::info("MailDialog: no layout holds MailContainer; the list stays empty");
        return;
    }
    GameDialog::detach(rowTemplate_, false);
    // A setting of zero or less makes no rows, and the list then stays empty.
    const int count = GameSetup::GetInt("mailContainerNumber").value_or(kDefaultContainerNumber);
    std::weak_ptr<MailDialog> self = weakSelf<MailDialog>();
    for (int i = 0; i < count; ++i) {
        auto row = MailSocialIcon::create(*rowTemplate_);
        // The rows are copies of one template, so when one copy lacks its button the next would
        // too, and the loop ends.
        if (!row) {
            break;
        }
        // The row owns the button that keeps this callback, so the row is held weakly as well.
        std::weak_ptr<MailSocialIcon> weakRow = row;
        row->mailNodeButton->setClickupCallback([self, weakRow](double, double) {
            auto s = self.lock();
            auto r = weakRow.lock();
            if (s && r) {
                s->mailNodeButtonClickedCallBack(r);
            }
        });
        addListButton(row->mailNodeButton);
        mailContainerList_.push_back(std::move(row));
    }
}

void MailDialog::updateMailList() {
    // Rows from the last showing go back to the pool by leaving the list; mailContainerList_ still
    // owns them.
    for (const auto& row : mailContainerInGame_) {
        GameDialog::detach(row->node, false);
        row->resetState();
        // The row that was open had its button disabled by resetContentContainer, and it must take
        // taps again when reused.
        row->mailNodeButton->setEnable(true);
    }
    mailContainerInGame_.clear();
    GameDialog::detach(mailContentContainer_, false);
    unVisibleMailcontainer_.reset();
    // The extra height is dropped without a growList call, because setListHeight below sets the
    // whole height anew.
    addScrolllayerSize_ = false;
    dheight_ = 0;
    stopEverySecond();
    restoreReturnButton();
    if (nodeButton_) {
        nodeButton_->setEnable(false);
    }
    double height = 0;
    const nlohmann::json& mails = SocialHelper::state().mailInfoList;
    // Logged out, or without a mail array, no row is added and the list gets height 0.
    if (Social::isFacebookLogin() && mails.is_array() && scrolllayer_) {
        // Row k shows mail k, and the shorter of list and pool sets the end: 25 mails with 20 rows
        // show the first 20.
        for (std::size_t k = 0; k < mails.size() && k < mailContainerList_.size(); ++k) {
            const MailSocialIcon::Ptr& row = mailContainerList_[k];
            row->setInfo(mails[k]);
            scrolllayer_->addChild(row->node, row->node->getLocalZOrder());
            mailContainerInGame_.push_back(row);
            height += row->height;
        }
    }
    setListHeight(height);
    placeRows();
}

// With three rows of 100 and a panel of 160, opening the first row makes dheight_ 60. The rows
// then lie at depths 0, 160 and 260, and the panel's position is 60 below that of the open row.
void MailDialog::placeRows() {
    double depth = 0;
    bool belowOpen = false;
    for (const auto& row : mailContainerInGame_) {
        placeFromTop(*row->node, depth + (belowOpen ? dheight_ : 0));
        depth += row->height;
        // Set only after the open row is placed, so that row keeps its depth and just the later
        // ones move down.
        if (row == unVisibleMailcontainer_) {
            belowOpen = true;
        }
    }
    if (unVisibleMailcontainer_ && mailContentContainer_) {
        mailContentContainer_->setPosition(
            mailContentContainer_->getPositionX(),
            unVisibleMailcontainer_->node->getPositionY() - dheight_);
    }
}

// Needs the scroll view and layer to exist. With delta 60, a content of 500 at offset -100 becomes
// 560 at -160: a row that keeps its depth from the top lies 60 higher in the content, and the
// offset takes that back. closeOpenRow passes the negative amount to undo it.
void MailDialog::growList(double delta) {
    const platform::Size size(scrolllayerOriW_, listHeight() + delta);
    scrollView_->setContainerSize(size);
    scrolllayer_->setContentSize(size);
    const platform::Vec2 at = scrollView_->getContentOffset();
    scrollView_->setContentOffset(platform::Vec2(at.x, at.y - delta));
}

void MailDialog::mailNodeButtonClickedCallBack(const MailSocialIcon::Ptr& row) {
    resetContentContainer(row);
}

void MailDialog::resetContentContainer(const MailSocialIcon::Ptr& row) {
    if (!mailContentContainer_ || !scrollView_) {
        return;
    }
    // The old row is closed before dheight_ is overwritten, because closing shrinks the list by
    // the old value. There is also just one panel to lend out.
    if (unVisibleMailcontainer_) {
        closeOpenRow();
    }
    // The panel takes over the row's own space, so the list grows only by the difference: a panel
    // of 160 over a row of 100 adds 60.
    dheight_ = mailContentContainerH_ - row->height;
    unVisibleMailcontainer_ = row;
    row->isSelected = true;
    addScrolllayerSize_ = true;
    growList(dheight_);
    GameDialog::attach(*scrolllayer_, mailContentContainer_,
                       mailContentContainer_->getLocalZOrder());
    // Runs after growList, since the rows are placed from the new top, and before
    // scrollPanelIntoBand, which reads the panel's position.
    placeRows();
    scrollView_->stopMomentum();
    scrollPanelIntoBand();
    DialogParts::setVisible(acceptButton_, !row->isAccepted);
    // Reads the open row's friend, so unVisibleMailcontainer_ must already be set here.
    updateReturnButtonLabelTimer();
    DialogParts::setText(contentLabel_, row->message);
    DialogParts::setVisible(row->holderBackground, false);
    if (nodeButton_) {
        nodeButton_->setEnable(true);
    }
    row->showOpen(true);
    // An open row takes no more taps on itself; it is closed through nodeButton_, enabled just
    // above.
    row->mailNodeButton->setEnable(false);
}

// In a band of 400, a panel of 160 whose bottom is at -40 moves up by 40; one with its bottom at
// 300 reaches 460 and moves down by 60. For a panel taller than the band the top edge wins, since
// it is corrected last, and the lower part stays out of view.
void MailDialog::scrollPanelIntoBand() {
    const platform::Vec2 at = scrollView_->getContentOffset();
    const double bottom = at.y + mailContentContainer_->getPositionY();
    double shift = 0;
    if (bottom < 0) {
        shift = -bottom;
    }
    const double top = bottom + shift + mailContentContainerH_;
    if (top > scrolllayerOriH_) {
        shift -= top - scrolllayerOriH_;
    }
    if (shift != 0) {
        scrollView_->setContentOffset(platform::Vec2(at.x, at.y + shift));
    }
}

void MailDialog::closeOpenRow() {
    // Emptied first, so that placeRows below finds no open row and closes the gap. With no row
    // open the method returns without changing anything.
    MailSocialIcon::Ptr row = std::exchange(unVisibleMailcontainer_, nullptr);
    if (!row) {
        return;
    }
    GameDialog::detach(mailContentContainer_, false);
    DialogParts::setVisible(row->holderBackground, true);
    row->isSelected = false;
    if (nodeButton_) {
        nodeButton_->setEnable(false);
    }
    row->mailNodeButton->setEnable(true);
    // The flag pairs each growth with one shrink, and dheight_ must keep its value until the
    // shrink is done.
    if (addScrolllayerSize_) {
        growList(-dheight_);
        addScrolllayerSize_ = false;
    }
    dheight_ = 0;
    placeRows();
    scrollView_->stopMomentum();
    // Redrawn on closing because the accepted mark shows only on a closed row; a mail accepted
    // while open gets its mark here.
    row->showOpen(false);
    stopEverySecond();
    restoreReturnButton();
}

void MailDialog::nodeButtonCallBack() {
    closeOpenRow();
}

void MailDialog::updateReturnButtonLabelTimer() {
    // The entry is started on this very dialog, so the object handed back is a MailDialog and the
    // static cast holds.
    startEverySecond([](SocialListDialog& d) { static_cast<MailDialog&>(d).updateLabel(); });
    // Without this call the buttons would show no countdown until the first second has passed.
    updateLabel();
}

void MailDialog::restoreReturnButton() {
    DialogParts::setVisible(returnButton_, true);
    DialogParts::setVisible(returnCompleteButton_, false);
}

void MailDialog::updateLabel() {
    if (!unVisibleMailcontainer_) {
        return;
    }
    const std::string& sid = unVisibleMailcontainer_->sid;
    const double sentAt = DataHelper::getSendLifeTime(sid);
    // -1 means that no running wait is stored for this friend. The buttons are left alone, as
    // opening and closing rows already put them back to the send-back state.
    if (sentAt == -1) {
        return;
    }
    if (const auto left = SendLifeRule::countdownLeft(sentAt, SendLifeCount::now())) {
        DialogParts::setVisible(returnButton_, false);
        DialogParts::setVisible(returnCompleteButton_, true);
        DialogParts::setText(returnButtonLabel_, Common::formatSecondToHourString(*left));
        return;
    }
    // The wait is over. Storing -1 makes the following ticks return at the test above instead of
    // restoring the buttons every second.
    DataHelper::setSendLifeTime(sid, -1);
    DialogParts::setEnabled(returnButton_, true);
    restoreReturnButton();
}

void MailDialog::acceptButtonCallBack() {
    const MailSocialIcon::Ptr& row = unVisibleMailcontainer_;
    if (!row || row->isAccepted) {
        return;
    }
    // Only the mail this row was filled with is taken, and only once.
    nlohmann::json& mails = SocialHelper::state().mailInfoList;
    auto mail = mails.end();
    if (!row->mailID.is_null() && mails.is_array()) {
        mail = std::find_if(mails.begin(), mails.end(), [&row](const nlohmann::json& m) {
            auto id = m.find("id");
            return m.is_object() && id != m.end() && *id == row->mailID;
        });
    }
    // A row without an id also ends here, because the search is skipped and the iterator stays at
    // the end.
    if (mail == mails.end()) {
        XLog::info("MailDialog: the open mail has no id in the mail list; nothing accepted");
        return;
    }
    UserReport::acceptMail();
    // The row stays in the list until the next updateMailList. This flag keeps the accept button
    // hidden if the row is opened again.
    row->isAccepted = true;
    DialogParts::setVisible(acceptButton_, false);
    // Erasing makes the iterator invalid, so it is not used after this line.
    mails.erase(mail);
    if (auto map = MapScene::getInstance()) {
        map->changeMailCount(-1);
        if (map->lifebar) {
            map->lifebar->changeLife(1);
        }
    }
    // Written after the erase, so the stored list no longer holds the accepted mail.
    DataHelper::setMailInfoList(mails);
    DataHelper::flush();
}

void MailDialog::returnButtonCallBack() {
    if (!unVisibleMailcontainer_) {
        return;
    }
    // A new day may have begun since the count was last looked at.
    SendLifeCount::update();
    // When the limit is reached and the network is down too, the player is told about the limit.
    const bool limit = SendLifeRule::limitReached(SendLifeCount::count());
    if (limit || !Social::isNetworkConnect()) {
        showFailure(limit ? FAILREASON_COUNT : FAILREASON_NET);
        return;
    }
    // A copy of the id, not the row: the row may be closed or filled with another mail before the
    // request is answered.
    requestSid_ = unVisibleMailcontainer_->sid;
    SocialHelper::state().sendDialogName = SocialHelper::MAIL_DIALOG;
    SocialHelper::sendFacebookRequest(*requestSid_, SocialHelper::GIVE_LIFE_MESSAGE);
}

void MailDialog::sendLifeSuccessCallBack() {
    // The friend asked at the request, even if the row was closed since.
    const std::optional<std::string> sid = std::exchange(requestSid_, std::nullopt);
    // The exchange above emptied requestSid_, so a second success for the same request stops here
    // and sends no second life.
    if (!sid) {
        XLog::info("MailDialog: a life request succeeded that this dialog did not start");
        return;
    }
    // The stamp comes before updateLabel so that the label is worked out after it, and sendLife is
    // given the same time. With no row open, updateLabel does nothing.
    const double time = SendLifeCount::stamp(*sid);
    updateLabel();
    SocialHelper::sendLife(*sid, time);
}

void MailDialog::closeButtonCallBack() {
    stopEverySecond();
    // An open row is left open in the hidden dialog; updateMailList resets it before the next
    // showing.
    restoreReturnButton();
    closeList();
}
