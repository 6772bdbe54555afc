#pragma once
// What the mail and send-life dialogs share: a layout dialog over the map's
// mask "MapMaskLayer", a list whose layout scroll layer becomes the content
// of a vertical scroll view inside the list's node, rows placed from the
// list's top, the buttons that are switched off while the dialog moves in,
// and the filter that keeps a drag on the list from pressing its buttons.
//
// The scroll layer's size at creation (`scrolllayerOriW`, `scrolllayerOriH`)
// is also the visible band of the list; `scrollViewOriX`, `scrollViewOriY`
// are where that band lies on screen, noted each time the dialog has moved
// in (getScollViewPosition).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "online/screens/ListTouchFilter.h"
#include "platform/ScrollView.h"
#include "progression/map/MapListDialog.h"

class SocialListDialog : public MapListDialog,
                         public std::enable_shared_from_this<SocialListDialog> {
public:
    // `dragThreshold` in design units (times MinScale).
    SocialListDialog(platform::Node::Ptr node, double dragThreshold);

    bool isShow() const override;
    void setButtonDisable() override;
    void setButtonEnable() override;
    void getScollViewPosition() override;
    void removeScrollViewTouch() override;
    void registerScrollViewTouch() override;

    const platform::ScrollView::Ptr& scrollView() const { return scrollView_; }
    const platform::Node::Ptr& scrolllayer() const { return scrolllayer_; }
    double scrolllayerOriW() const { return scrolllayerOriW_; }
    double scrolllayerOriH() const { return scrolllayerOriH_; }
    double scrollViewOriX() const { return scrollViewOriX_; }
    double scrollViewOriY() const { return scrollViewOriY_; }
    const ListTouchFilter& touchFilter() const { return filter_; }
    const std::vector<Button::Ptr>& enableButtonContainer() const { return enableButtonContainer_; }

protected:
    // The dialog as its own class, held weakly (for callbacks).
    template <class T>
    std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    // Makes the scroll view from the layout's list node and scroll layer;
    // false (logged) when the layout lacks them.
    bool initList(const std::string& listNodeName, const std::string& scrollLayerName);
    // The list content becomes `height` high (and the band's width wide),
    // showing from its top.
    void setListHeight(double height);
    // The list content's height now.
    double listHeight() const;
    // Puts a row (anchored at its lower-left) with its top `depth` points
    // below the list content's top.
    void placeFromTop(platform::Node& row, double depth) const;
    // The button takes no click while a drag moves the list, and goes on
    // and off with the dialog's other buttons.
    void addListButton(const Button::Ptr& button);
    void addButton(const Button::Ptr& button);
    // The dialog's close: the panel-out sound, the move-out, the list's
    // touch off.
    void closeList();
    // `reason` in the start layer's failure dialog, shown over the map in
    // this dialog's place; the dialog comes back when it is closed.
    void showFailure(const char* reason);
    // A repeating one-second entry on the dialog, one at a time, and its end.
    void startEverySecond(std::function<void(SocialListDialog&)> tick);
    void stopEverySecond();
    bool isEverySecondRunning() const { return everySecond_ != 0; }

    platform::Node::Ptr listNode_, scrolllayer_;
    platform::ScrollView::Ptr scrollView_;
    double scrolllayerOriW_ = 0, scrolllayerOriH_ = 0;
    double scrollViewOriX_ = 0, scrollViewOriY_ = 0;
    std::vector<Button::Ptr> enableButtonContainer_;
    ListTouchFilter filter_;

private:
    platform::ScheduleHandle everySecond_ = 0;
};
