/*
 * Routes a single touch at a time to registered handlers, and back key presses to a list of their
 * own. A began is offered in priority order, and the handlers that claim it are remembered by id
 * and receive the touch's later phases. While a touch is being dispatched the handler list is
 * frozen: additions, removals and priority changes queue in pending_ and are applied at the end.
 * Handlers tied to an owner that has died are skipped and then dropped.
 */
#include "platform/TouchDispatcher.h"

#include <algorithm>
#include <cstdio>

#include "platform/Fault.h"
#include "platform/LogSink.h"

namespace platform {
namespace {

// True when the pointer was made from an owner (even one already gone), false
// for a default-constructed one.
bool hasOwnerOf(const std::weak_ptr<const void>& owner) {
    const std::weak_ptr<const void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

bool ownerGone(bool hasOwner, const std::weak_ptr<const void>& owner) {
    return hasOwner && owner.expired();
}

}  // namespace

// The id is valid at once, even when the registration has to wait in the queue. A handler added
// during a dispatch gets nothing of the current touch, because claims are made only at its began.
TouchDispatcher::HandlerId TouchDispatcher::addHandler(TouchHandler handler, int priority,
                                                       bool swallows,
                                                       std::weak_ptr<const void> owner) {
    Registration reg;
    reg.id = nextId_++;
    reg.handler = std::move(handler);
    reg.priority = priority;
    reg.swallows = swallows;
    // Must be worked out before owner is moved from on the next line.
    reg.hasOwner = hasOwnerOf(owner);
    reg.owner = std::move(owner);
    reg.order = nextOrder_++;
    const HandlerId id = reg.id;
    if (dispatching_) {
        pending_.push_back(Pending{Pending::Add, std::move(reg), id, priority});
    } else {
        handlers_.push_back(std::move(reg));
        sortHandlers();
    }
    return id;
}

// During a dispatch the removal waits, so the running dispatch may still call the handler. An
// unknown id is ignored.
void TouchDispatcher::removeHandler(HandlerId id) {
    if (dispatching_) {
        pending_.push_back(Pending{Pending::Remove, {}, id, 0});
        return;
    }
    std::erase_if(handlers_, [id](const Registration& r) { return r.id == id; });
}

void TouchDispatcher::setPriority(HandlerId id, int priority) {
    if (dispatching_) {
        pending_.push_back(Pending{Pending::Priority, {}, id, priority});
        return;
    }
    if (Registration* reg = find(id)) {
        reg->priority = priority;
        sortHandlers();
    }
}

// Replays the queue in order over the current list, so an add followed by a remove of the same id
// gives false. A handler whose owner has died still counts until a dispatch comes across it.
bool TouchDispatcher::hasHandler(HandlerId id) const {
    bool present = std::any_of(handlers_.begin(), handlers_.end(),
                               [id](const Registration& r) { return r.id == id; });
    // Changes waiting for the end of a dispatch already count.
    for (const Pending& p : pending_) {
        if (p.kind == Pending::Add && p.reg.id == id) {
            present = true;
        } else if (p.kind == Pending::Remove && p.id == id) {
            present = false;
        }
    }
    return present;
}

TouchDispatcher::HandlerId TouchDispatcher::addBackKeyHandler(std::function<void()> onBack,
                                                              std::weak_ptr<const void> owner) {
    BackKeyRegistration reg;
    reg.id = nextId_++;
    reg.onBack = std::move(onBack);
    reg.hasOwner = hasOwnerOf(owner);
    reg.owner = std::move(owner);
    // Added directly even during a key press, because dispatchBackKey walks a copy. Ids come from
    // the same counter as touch handlers, so one id never names both kinds.
    backKeys_.push_back(std::move(reg));
    return backKeys_.back().id;
}

void TouchDispatcher::removeBackKeyHandler(HandlerId id) {
    std::erase_if(backKeys_, [id](const BackKeyRegistration& r) { return r.id == id; });
}

void TouchDispatcher::dispatch(TouchPhase phase, Vec2 location) {
    if (dispatching_) {
        logFormat("TouchDispatcher: ignored a touch fed from inside a touch callback");
        return;
    }
    if (phase == TouchPhase::Began) {
        if (touchActive_) {
            // A began without the old touch's end: the old touch is cancelled.
            dispatch(TouchPhase::Cancelled, touch_.location);
        }
        // Being disabled blocks new touches only; one already active still gets its moves and its
        // end.
        if (!enabled_) {
            return;
        }
    } else if (!touchActive_) {
        return;
    }

    dispatching_ = true;
    std::vector<HandlerId> expired;
    if (phase == TouchPhase::Began) {
        touch_ = Touch{location, location, location};
        touchActive_ = true;
        claimers_.clear();
        // handlers_ does not change while dispatching_ is set: changes wait in pending_.
        for (const Registration& reg : handlers_) {
            if (clearRequested_) {
                break;
            }
            // Holds the owner alive for the whole callback. Locking before the test also means the
            // owner cannot die between the two.
            const auto keep = reg.owner.lock();
            if (ownerGone(reg.hasOwner, reg.owner)) {
                expired.push_back(reg.id);
                continue;
            }
            if (!reg.handler.onBegan) {
                continue;
            }
            bool claimed = false;
            const Touch touch = touch_;
            // A faulting began counts as not claimed.
            if (!guardCall([&] { claimed = reg.handler.onBegan(touch); })) {
                claimed = false;
            }
            if (claimed) {
                claimers_.push_back(reg.id);
                // Swallowing takes effect only together with a claim. If A claims without
                // swallowing and B then claims and swallows, C after them never sees the touch,
                // and claimers_ holds A and B.
                if (reg.swallows) {
                    break;
                }
            }
        }
    } else {
        // Saved before location is overwritten: a touch begun at (10, 10) and moved to (15, 10)
        // reports previous (10, 10).
        touch_.previous = touch_.location;
        touch_.location = location;
        const std::vector<HandlerId> claimers = claimers_;
        for (HandlerId id : claimers) {
            if (clearRequested_) {
                break;
            }
            // Claimers are kept as ids because handlers may be removed or re-sorted between two
            // phases; one that has gone is simply skipped. The pointer stays good through the
            // callback, as the list does not change until the dispatch ends.
            Registration* reg = find(id);
            if (reg == nullptr) {
                continue;
            }
            const auto keep = reg->owner.lock();
            if (ownerGone(reg->hasOwner, reg->owner)) {
                expired.push_back(id);
                continue;
            }
            const std::function<void(const Touch&)>* cb = nullptr;
            switch (phase) {
                case TouchPhase::Moved:
                    cb = &reg->handler.onMoved;
                    break;
                case TouchPhase::Ended:
                    cb = &reg->handler.onEnded;
                    break;
                case TouchPhase::Cancelled:
                    cb = &reg->handler.onCancelled;
                    break;
                case TouchPhase::Began:
                    break;
            }
            if (cb != nullptr && *cb) {
                const Touch touch = touch_;
                guardCall([&] { (*cb)(touch); });
            }
        }
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            touchActive_ = false;
            claimers_.clear();
        }
    }
    // Has to be reset before the clean-up below, or clear() would only postpone itself again.
    dispatching_ = false;

    for (HandlerId id : expired) {
        std::erase_if(handlers_, [id](const Registration& r) { return r.id == id; });
    }
    // A requested clear also discards the queued changes, so applyPending() is not run.
    if (clearRequested_) {
        clearRequested_ = false;
        clear();
        return;
    }
    applyPending();
}

void TouchDispatcher::dispatchBackKey() {
    // Over a snapshot: handlers added meanwhile wait for the next press, handlers
    // removed meanwhile are not called.
    const auto snapshot = backKeys_;
    std::vector<HandlerId> expired;
    for (const BackKeyRegistration& reg : snapshot) {
        const HandlerId id = reg.id;
        const bool live = std::any_of(backKeys_.begin(), backKeys_.end(),
                                      [id](const BackKeyRegistration& r) { return r.id == id; });
        if (!live) {
            continue;
        }
        const auto keep = reg.owner.lock();
        if (ownerGone(reg.hasOwner, reg.owner)) {
            expired.push_back(id);
            continue;
        }
        if (reg.onBack) {
            guardCall(reg.onBack);
        }
    }
    for (HandlerId id : expired) {
        removeBackKeyHandler(id);
    }
}

// Forgets the active touch without sending a cancel. nextId_ is not reset, so an old id cannot
// come to name a new handler.
void TouchDispatcher::clear() {
    if (dispatching_) {
        // The running dispatch stops at its next handler and clears on its way out.
        clearRequested_ = true;
        pending_.clear();
        return;
    }
    handlers_.clear();
    backKeys_.clear();
    pending_.clear();
    claimers_.clear();
    touchActive_ = false;
    touch_ = Touch{};
}

void TouchDispatcher::applyPending() {
    if (pending_.empty()) {
        return;
    }
    auto pending = std::move(pending_);
    pending_.clear();
    // Applied in the order requested, so a priority change finds a handler added earlier in the
    // same queue. One sort at the end covers them all.
    for (Pending& p : pending) {
        switch (p.kind) {
            case Pending::Add:
                handlers_.push_back(std::move(p.reg));
                break;
            case Pending::Remove:
                std::erase_if(handlers_, [&p](const Registration& r) { return r.id == p.id; });
                break;
            case Pending::Priority:
                if (Registration* reg = find(p.id)) {
                    reg->priority = p.priority;
                }
                break;
        }
    }
    sortHandlers();
}

// Lower priorities come first, so -5 is offered a touch before 0. Equal priorities keep the order
// of registration, even after a handler's priority was changed and set back.
void TouchDispatcher::sortHandlers() {
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const Registration& a, const Registration& b) {
                         if (a.priority != b.priority) {
                             return a.priority < b.priority;
                         }
                         return a.order < b.order;
                     });
}

// The pointer goes into handlers_, so adding, erasing or sorting makes it stale; use it before any
// of those.
TouchDispatcher::Registration* TouchDispatcher::find(HandlerId id) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [id](const Registration& r) { return r.id == id; });
    return it == handlers_.end() ? nullptr : &*it;
}

}  // namespace platform
