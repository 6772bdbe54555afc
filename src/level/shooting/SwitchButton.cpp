/*
 * Connects the button's release to a swap in the bullet queue, then redraws the launcher and
 * passes on any refund. The bullets and the host are held by reference and must outlive this
 * object.
 */
#include "level/shooting/SwitchButton.h"

#include "board/BoardHost.h"
#include "engine/core/EventCenter.h"
#include "level/tutorial/TutorialEngine.h"

SwitchButton::SwitchButton(Button::Ptr button, Bullets& bullets, SwitchButtonHost& host)
    : button_(std::move(button)), bullets_(bullets), host_(host) {
    if (button_) {
        layoutY_ = button_->getPositionY();
    }
}

SwitchButton::Ptr SwitchButton::create(Button::Ptr button, Bullets& bullets,
                                       SwitchButtonHost& host) {
    Ptr self(new SwitchButton(std::move(button), bullets, host));
    if (self->button_) {
        // This object owns the button, which holds the callback; a strong pointer here would keep
        // both alive for ever.
        std::weak_ptr<SwitchButton> weak = self;
        self->button_->setClickupCallback([weak](double, double) {
            auto s = weak.lock();
            if (!s) {
                return;
            }
            s->onClick();
            EventCenter::postEvent(
                TutorialEngine::EVENT_CLICKBUTTON, 0,
                {s->host_.level(), std::string(kElementName), s->host_.sceneNode()});
        });
    }
    return self;
}

bool SwitchButton::onClick() {
    if (host_.state() != STATE_GAMING || !host_.canShoot()) {
        return false;
    }
    host_.relieveAllButtons();
    // The swap reports which special left the launcher; the sprites are redrawn before the host
    // handles its refund.
    const BulletQueue::Refund refund = bullets_.queue().swap();
    bullets_.refresh();
    if (refund != BulletQueue::Refund::None) {
        host_.refund(refund);
    }
    return true;
}

void SwitchButton::resetPosition(double bannerHeight) {
    if (button_) {
        // Added to the stored layout height, not the current one, so repeated calls do not pile
        // up: 100 with a banner of 50 stays 150.
        button_->setPositionY(layoutY_ + bannerHeight);
    }
}
