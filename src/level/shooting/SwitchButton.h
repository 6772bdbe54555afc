#pragma once
// The swap button over the layout element "SwitchButton": its release swaps
// the loaded and the next bullet (with the preview booster the three rotate),
// refunding a special bullet taken out of the launcher, and then tells the
// tutorials ("ClickButton"), also when the swap was not allowed.

#include <memory>

#include "engine/widgets/Button.h"
#include "level/shooting/BulletQueue.h"
#include "level/shooting/Bullets.h"
#include "platform/Node.h"

// What the swap needs of the level scene.
class SwitchButtonHost {
public:
    virtual ~SwitchButtonHost() = default;
    virtual int state() const = 0;
    virtual bool canShoot() const = 0;
    virtual int level() const = 0;
    // The scene node passed to the tutorials with the event.
    virtual platform::Node::Ptr sceneNode() = 0;
    // Touch back on for every control of the level.
    virtual void relieveAllButtons() {}
    // The stock a swapped-out special came from gets it back.
    virtual void refund(BulletQueue::Refund refund) { (void)refund; }
};

class SwitchButton {
public:
    using Ptr = std::shared_ptr<SwitchButton>;
    static constexpr const char* kElementName = "SwitchButton";

    // Over the given button (the layout's "SwitchButton"); its release runs
    // onClick and posts the tutorial event.
    static Ptr create(Button::Ptr button, Bullets& bullets, SwitchButtonHost& host);

    // The swap; false when it was not allowed (not playing, or a bullet in flight).
    bool onClick();
    // The layout height plus the banner height (at each level load; the
    // scene passes the banner's height, which the online layer knows).
    void resetPosition(double bannerHeight);

    const Button::Ptr& button() const { return button_; }

private:
    SwitchButton(Button::Ptr button, Bullets& bullets, SwitchButtonHost& host);

    Button::Ptr button_;
    Bullets& bullets_;
    SwitchButtonHost& host_;
    double layoutY_ = 0;
};
