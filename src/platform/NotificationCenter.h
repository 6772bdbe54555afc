#pragma once
// Named notifications without payload. Observers register for one name or for
// every name; a post calls the matching observers in registration order over a
// snapshot, so observers added or removed during a post take effect afterwards
// (a removed observer is not called again in the same post).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class NotificationCenter {
public:
    using ObserverId = uint64_t;
    using Callback = std::function<void(const std::string& name)>;

    // An empty name observes every notification.
    ObserverId addObserver(const std::string& name, Callback cb);
    void removeObserver(ObserverId id);
    void removeAllObservers();
    // Observer callbacks run inside guardCall: a faulting observer stops nothing.
    void postNotification(const std::string& name);

private:
    struct Observer {
        ObserverId id = 0;
        std::string name;
        Callback cb;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
    ObserverId nextId_ = 1;
};

}  // namespace platform
