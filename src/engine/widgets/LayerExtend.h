#pragma once
// The base of the scenes' layers: routes the touch and the back key to
// overridable methods. Registrations are live only while the layer is in the
// running tree, so a layer of a scene in the background never takes a touch
// or the back key; switching on while off-screen takes effect on entry.

#include <functional>
#include <memory>

#include "platform/Scene.h"
#include "platform/TouchDispatcher.h"

class LayerExtend : public platform::Layer {
public:
    using Ptr = std::shared_ptr<LayerExtend>;
    // Gets every phase in window points; its answer to Began claims the touch.
    using TouchCallback = std::function<bool(platform::TouchPhase phase, double x, double y)>;

    static Ptr create();
    LayerExtend() = default;
    ~LayerExtend() override;

    // On: touch handling on with one handler, the given one or the default
    // that calls onTouchBegan / onTouchMove / onTouchEnd. Off: unregistered.
    void setTouchEnable(bool on, TouchCallback handler = {});
    bool isTouchEnabled() const { return touchOn_; }
    // Priority and swallowing of the touch registration (0, not swallowing
    // by default); applied at once when registered.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    void setTouchSwallow(bool swallows);
    bool isTouchSwallow() const { return swallows_; }

    // On: the back key calls the given handler, or onBackKeyClicked. Off: unregistered.
    void setKeypadEnable(bool on, std::function<void()> handler = {});
    bool isKeypadEnabled() const { return keypadOn_; }

    // Defaults do nothing; onTouchBegan then takes no touch.
    virtual bool onTouchBegan(double x, double y);
    virtual void onTouchMove(double x, double y);
    virtual void onTouchEnd(double x, double y);
    // A claimed touch that the dispatcher cancelled; nothing by default.
    virtual void onTouchCancelled(double x, double y);
    virtual void onBackKeyClicked();

    void onEnter() override;
    void onExit() override;

private:
    void registerTouch();
    void unregisterTouch();
    void registerKeypad();
    void unregisterKeypad();
    bool routeTouch(platform::TouchPhase phase, double x, double y);

    bool touchOn_ = false;
    bool keypadOn_ = false;
    int priority_ = 0;
    bool swallows_ = false;
    TouchCallback touchHandler_;
    std::function<void()> backHandler_;
    platform::TouchDispatcher::HandlerId touchId_ = 0;
    platform::TouchDispatcher::HandlerId keypadId_ = 0;
};
