#pragma once
// The mailbox of the world map: one row per mail of the mail list (the lives
// friends sent), with the sender's picture and the mail's title. Tapping a
// row opens it in place: the message, an accept button (take the life) and a
// send-back button (give that friend a life), or a countdown until that
// friend may get one again. The map makes it once and shows it from its
// mail button.
//
// The rows are a pool made with the dialog (the setting
// "mailContainerNumber", 20 when absent) that never grows: mails beyond it
// are not listed. Opening a row puts the panel "MailContentContainer" into
// the list under it, the rows below moving down by the height it adds; at
// most one row is open, and a one-second countdown runs only while one is.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/screens/MailSocialIcon.h"
#include "online/screens/SocialListDialog.h"

class MailDialog : public SocialListDialog {
public:
    using Ptr = std::shared_ptr<MailDialog>;
    static constexpr int kDefaultContainerNumber = 20;
    // A press on the list that moves further than this (design units) is a drag.
    static constexpr double kDragThreshold = 80;

    explicit MailDialog(platform::Node::Ptr node);

    // Null (logged) when no parsed layout holds "MailDialog".
    static Ptr create();

    // Rebuilt before every showing: a row per mail while logged in.
    void updateMailList();

    void closeButtonCallBack();
    void acceptButtonCallBack();
    void returnButtonCallBack();
    // The panel's own button: closes the open row.
    void nodeButtonCallBack();
    void mailNodeButtonClickedCallBack(const MailSocialIcon::Ptr& row);
    // The life request of the send-back button succeeded.
    void sendLifeSuccessCallBack();
    // The countdown of the open row's friend.
    void updateLabel();

    const std::vector<MailSocialIcon::Ptr>& mailContainerList() const { return mailContainerList_; }
    const std::vector<MailSocialIcon::Ptr>& mailContainerInGame() const {
        return mailContainerInGame_;
    }
    const MailSocialIcon::Ptr& unVisibleMailcontainer() const { return unVisibleMailcontainer_; }
    const platform::Node::Ptr& mailContentContainer() const { return mailContentContainer_; }
    const Button::Ptr& acceptButton() const { return acceptButton_; }
    const Button::Ptr& returnButton() const { return returnButton_; }
    const Button::Ptr& returnCompleteButton() const { return returnCompleteButton_; }
    const platform::Node::Ptr& returnButtonLabel() const { return returnButtonLabel_; }
    const platform::Node::Ptr& contentLabel() const { return contentLabel_; }
    const Button::Ptr& nodeButton() const { return nodeButton_; }
    bool isCountdownRunning() const { return isEverySecondRunning(); }

private:
    void initUI();
    void buildPool();
    void resetContentContainer(const MailSocialIcon::Ptr& row);
    void closeOpenRow();
    // Rows from the list's top; those below the open row lower by the
    // height the panel adds, the panel under the open row.
    void placeRows();
    // The list content grows by `delta` and the scroll layer moves down by
    // it, so what is on screen stays where it is.
    void growList(double delta);
    void scrollPanelIntoBand();
    // The countdown's one-second entry, started unless it runs, and one
    // update at once.
    void updateReturnButtonLabelTimer();
    void restoreReturnButton();

    platform::Node::Ptr mailContentContainer_, returnButtonLabel_, contentLabel_, rowTemplate_;
    Button::Ptr closeButton_, acceptButton_, returnButton_, returnCompleteButton_, nodeButton_;
    double mailContentContainerH_ = 0;
    std::vector<MailSocialIcon::Ptr> mailContainerList_, mailContainerInGame_;
    MailSocialIcon::Ptr unVisibleMailcontainer_;
    double dheight_ = 0;
    bool addScrolllayerSize_ = false;
    // The friend whose life request the send-back button started.
    std::optional<std::string> requestSid_;
};
