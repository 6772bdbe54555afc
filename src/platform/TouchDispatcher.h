#pragma once
// One-touch dispatcher (the mouse on the desktop) and the back key.
//
// Handlers are served in rising priority value, ties in registration order. A
// handler whose began callback returns true claims the touch and receives its
// moved/ended/cancelled phases; a claiming handler that swallows hides the touch
// from every handler after it. Registrations added, removed or re-prioritised
// during a dispatch take effect after that dispatch. A handler whose owner has
// expired is skipped and dropped. Callbacks run inside guardCall; a faulting
// began counts as not claimed. A began while a touch is in progress first
// cancels that touch. Touches fed from inside a touch callback are ignored.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    Vec2 location;  // window points, y up
    Vec2 previous;  // location at the previous phase
    Vec2 start;     // location at began
};

struct TouchHandler {
    std::function<bool(const Touch&)> onBegan;  // true claims the touch
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
};

class TouchDispatcher {
public:
    using HandlerId = uint64_t;

    // `owner`, when given, ties the registration to an object's life.
    HandlerId addHandler(TouchHandler handler, int priority, bool swallows,
                         std::weak_ptr<const void> owner = {});
    void removeHandler(HandlerId id);
    void setPriority(HandlerId id, int priority);
    bool hasHandler(HandlerId id) const;

    // Back key (Escape on the desktop): every registered handler is called in
    // registration order.
    HandlerId addBackKeyHandler(std::function<void()> onBack, std::weak_ptr<const void> owner = {});
    void removeBackKeyHandler(HandlerId id);

    // A disabled dispatcher ignores new touches; a touch already claimed still
    // reaches its claimers up to its end, so none of them is left half-pressed.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Feeds one phase of the single touch at a window point.
    void dispatch(TouchPhase phase, Vec2 location);
    void dispatchBackKey();

    // Forgets every registration and any touch in progress.
    void clear();

private:
    struct Registration {
        HandlerId id = 0;
        TouchHandler handler;
        int priority = 0;
        bool swallows = false;
        bool hasOwner = false;
        std::weak_ptr<const void> owner;
        uint64_t order = 0;
    };
    struct BackKeyRegistration {
        HandlerId id = 0;
        std::function<void()> onBack;
        bool hasOwner = false;
        std::weak_ptr<const void> owner;
    };
    struct Pending {
        enum Kind { Add, Remove, Priority } kind;
        Registration reg;
        HandlerId id = 0;
        int priority = 0;
    };

    void applyPending();
    void sortHandlers();
    Registration* find(HandlerId id);

    std::vector<Registration> handlers_;
    std::vector<BackKeyRegistration> backKeys_;
    std::vector<Pending> pending_;
    std::vector<HandlerId> claimers_;  // in serving order, for the touch in progress
    Touch touch_;
    bool touchActive_ = false;
    bool dispatching_ = false;
    bool clearRequested_ = false;  // clear() called during a dispatch
    bool enabled_ = true;
    HandlerId nextId_ = 1;
    uint64_t nextOrder_ = 1;
};

}  // namespace platform
