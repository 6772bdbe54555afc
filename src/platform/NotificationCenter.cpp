/*
 * Delivers named notifications to callbacks held as shared records, which lets the observer list
 * change while a post is walking its own copy. Removal therefore marks the record as well as
 * erasing it.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

#include "platform/Fault.h"

namespace platform {

NotificationCenter::ObserverId NotificationCenter::addObserver(const std::string& name,
                                                               Callback cb) {
    auto observer = std::make_shared<Observer>();
    observer->id = nextId_++;
    observer->name = name;
    observer->cb = std::move(cb);
    observers_.push_back(observer);
    return observer->id;
}

void NotificationCenter::removeObserver(ObserverId id) {
    std::erase_if(observers_, [id](const auto& o) {
        if (o->id != id) {
            return false;
        }
        o->removed = true;
        return true;
    });
}

void NotificationCenter::removeAllObservers() {
    for (auto& o : observers_) {
        o->removed = true;
    }
    observers_.clear();
}

void NotificationCenter::postNotification(const std::string& name) {
    // Only pointers are copied, so callbacks may grow or clear observers_ without disturbing this
    // loop, and a removed flag set meanwhile is still seen.
    const auto snapshot = observers_;
    for (const auto& o : snapshot) {
        if (o->removed || !(o->name.empty() || o->name == name)) {
            continue;
        }
        guardCall([&] { o->cb(name); });
    }
}

}  // namespace platform
