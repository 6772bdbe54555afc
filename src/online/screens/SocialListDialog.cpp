/*
 * Turns a layout node into a scrolling list dialog and manages its buttons, touch and one-second
 * timer. initList comes first; until it succeeds scrollView_ is null and the scroll methods do
 * nothing. A derived dialog then sets the list's height, places rows against it and registers its
 * buttons. Callbacks hold the dialog weakly, so it must be owned by a shared_ptr.
 */
#include "online/screens/SocialListDialog.h"

#include "engine/core/CommonGeometry.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/widgets/ModalLayer.h"
#include "progression/map/MapScene.h"
#include "progression/start/StartScene.h"

namespace {

// Called while the base class is still being constructed, so it stands outside the class and
// touches no member. Without the layout's mask the base receives null.
platform::Node::Ptr mapMask() {
    auto mask = ObjectCreator::getObjectByName("MapMaskLayer");
    if (!mask) {
        return nullptr;
    }
    GameDialog::detach(mask, false);
    ModalLayer::extend(mask);
    if (auto modal = ModalLayer::of(*mask)) {
        modal->setTouchEnable(false);
    }
    return mask;
}

}  // namespace

SocialListDialog::SocialListDialog(platform::Node::Ptr node, double dragThreshold)
    : MapListDialog(std::move(node), mapMask()),
      filter_(dragThreshold * UiLayoutParser::MinScale) {}

bool SocialListDialog::initList(const std::string& listNodeName,
                                const std::string& scrollLayerName) {
    listNode_ = ObjectCreator::getObjectByName(listNodeName);
    scrolllayer_ = ObjectCreator::getObjectByName(scrollLayerName);
    if (!listNode_ || !scrolllayer_) {
        XLog::info("SocialListDialog: no layout holds " + listNodeName + " and " + scrollLayerName +
                   "; the list stays empty");
        return false;
    }
    const platform::Size& size = scrolllayer_->getContentSize();
    // The band must be measured before setListHeight runs, because that overwrites the scroll
    // layer's content size with the list's height.
    scrolllayerOriW_ = size.width * scrolllayer_->getScaleX();
    scrolllayerOriH_ = size.height * scrolllayer_->getScaleY();
    const int z = scrolllayer_->getLocalZOrder();
    scrollView_ = platform::ScrollView::create(platform::Size(scrolllayerOriW_, scrolllayerOriH_));
    scrollView_->setDirection(platform::ScrollView::Direction::Vertical);
    scrollView_->setContainer(scrolllayer_);
    scrollView_->setTouchEnabled(false);
    listNode_->addChild(scrollView_, z);
    setListHeight(0);
    return true;
}

void SocialListDialog::setListHeight(double height) {
    if (!scrollView_) {
        return;
    }
    scrollView_->setContainerSize(platform::Size(scrolllayerOriW_, height));
    scrolllayer_->setContentSize(platform::Size(scrolllayerOriW_, height));
    // The offset places the content's lower edge so that the tops meet. With a band of 300,
    // content 1000 high gets -700 and content 100 high gets 200.
    scrollView_->setContentOffset(platform::Vec2(0, scrolllayerOriH_ - height));
}

double SocialListDialog::listHeight() const {
    return scrollView_ ? scrollView_->getContainerSize().height : 0;
}

void SocialListDialog::placeFromTop(platform::Node& row, double depth) const {
    const double height = row.getContentSize().height * row.getScaleY();
    // Positions count upward from the content's bottom: in a list 1000 high, a row 80 high at
    // depth 100 gets y = 820. Set the list's height before placing rows, since a later change of
    // height does not move them.
    row.setPosition(row.getPositionX(), listHeight() - depth - height);
}

bool SocialListDialog::isShow() const {
    return GameDialog::isShow() && node_->isVisible();
}

void SocialListDialog::addButton(const Button::Ptr& button) {
    if (button) {
        enableButtonContainer_.push_back(button);
    }
}

void SocialListDialog::addListButton(const Button::Ptr& button) {
    // A null button is passed over, so the loops over the container need no check.
    if (button) {
        filter_.attach(button);
        addButton(button);
    }
}

void SocialListDialog::setButtonDisable() {
    for (const auto& b : enableButtonContainer_) {
        b->setEnable(false);
    }
}

void SocialListDialog::setButtonEnable() {
    // Each button is switched on whatever its state was before, so one that must stay disabled
    // does not belong in this container.
    for (const auto& b : enableButtonContainer_) {
        b->setEnable(true);
    }
}

void SocialListDialog::getScollViewPosition() {
    if (!scrollView_) {
        return;
    }
    // World coordinates are right only for where the dialog stands at this moment, so this has to
    // run again after each move-in; the touch filter gets its band from the same reading.
    const platform::Vec2 corner = scrollView_->convertToWorldSpace(platform::Vec2(0, 0));
    scrollViewOriX_ = corner.x;
    scrollViewOriY_ = corner.y;
    filter_.setBand(scrollViewOriY_, scrolllayerOriH_);
}

void SocialListDialog::removeScrollViewTouch() {
    if (scrollView_) {
        scrollView_->setTouchEnabled(false);
    }
}

void SocialListDialog::registerScrollViewTouch() {
    if (!scrollView_) {
        return;
    }
    // The priority is worked out at each registration, so it follows the depth the scroll view has
    // at that time.
    scrollView_->setTouchPriority(-Common::getInherientZorder(*scrollView_), true);
    scrollView_->setTouchEnabled(true);
}

void SocialListDialog::closeList() {
    Helper::playEffect(Resource::SOUND_PANELOUT);
    // A weak pointer keeps the move-out from holding the dialog alive; if the dialog is gone by
    // then, the callback does nothing.
    std::weak_ptr<SocialListDialog> self = weak_from_this();
    moveOut([self] {
        if (auto s = self.lock()) {
            s->node_->setVisible(false);
            s->hide();
        }
    });
    // Outside the callback, so the list's touch goes off without waiting for the callback to run.
    removeScrollViewTouch();
}

void SocialListDialog::showFailure(const char* reason) {
    auto start = StartScene::getInstance();
    auto map = MapScene::getInstance();
    // Without the start layer, its failure dialog or the map, the reason goes to the log and this
    // dialog stays as it is.
    if (!start || !start->connectFailedDialog() || !map) {
        XLog::info(std::string("SocialListDialog: no failure dialog for: ") + reason);
        return;
    }
    start->connectFailedDialog()->setReason(reason);
    // This dialog is hidden before the other is shown, and passes itself along so that it can be
    // brought back.
    hide();
    start->connectFailedDialog()->showDialog(map.get(), shared_from_this());
}

void SocialListDialog::startEverySecond(std::function<void(SocialListDialog&)> tick) {
    // While an entry runs, a second call is ignored along with its tick; to change the tick, call
    // stopEverySecond first.
    if (everySecond_ == 0) {
        std::weak_ptr<SocialListDialog> self = weak_from_this();
        everySecond_ = node_->schedule(
            [self, tick](double) {
                if (auto s = self.lock()) {
                    tick(*s);
                }
            },
            1.0);
    }
}

void SocialListDialog::stopEverySecond() {
    if (everySecond_ != 0) {
        node_->unschedule(everySecond_);
        // Zero means that no entry runs; without this, startEverySecond would refuse to start
        // again.
        everySecond_ = 0;
    }
}
