#pragma once
// The dialog in which the logged-in player gives lives to friends, from the
// map's send-life button: every stored friend with picture, first name and
// a give button, or a 24-hour countdown once a life went to that friend. At
// most 30 lives a day, counted from 02:00 local time; the count label shows
// the day's count followed by " / 30".
//
// The rows are a pool made with the dialog (the setting
// "sendContainerCount", 20 when absent) that grows by one row whenever the
// list needs more. While the dialog is open a one-second entry updates the
// give buttons and the day's count.

#include <memory>
#include <vector>

#include "online/screens/SendSocialIcon.h"
#include "online/screens/SocialListDialog.h"

class SendLifeDialog : public SocialListDialog {
public:
    using Ptr = std::shared_ptr<SendLifeDialog>;
    static constexpr int kDefaultContainerCount = 20;
    // A press on the list that moves further than this (design units) is a drag.
    static constexpr double kDragThreshold = 30;

    explicit SendLifeDialog(platform::Node::Ptr node);

    // Null (logged) when no parsed layout holds "SendLifeDialog".
    static Ptr create();

    void updateSendList();
    void updateGiveButton();
    void updateSendCount();
    void setSendCountLabel();
    void closeButtonCallBack();
    void giveButtonCallBack(const SendSocialIcon::Ptr& row);
    // The life request of the row remembered by the give button succeeded.
    void sendLifeSuccessCallBack();

    const std::vector<SendSocialIcon::Ptr>& sendContainerList() const { return sendContainerList_; }
    const std::vector<SendSocialIcon::Ptr>& sendContainerInGame() const {
        return sendContainerInGame_;
    }
    const platform::Node::Ptr& sendCountLable() const { return sendCountLable_; }
    bool isTimerRunning() const { return isEverySecondRunning(); }

private:
    void initUI();
    SendSocialIcon::Ptr newRow();
    void updateSendLifeTimer();
    void updateSendLifeStatus();

    platform::Node::Ptr rowTemplate_, sendCountLable_;
    Button::Ptr closeButton_;
    std::vector<SendSocialIcon::Ptr> sendContainerList_, sendContainerInGame_;
};
