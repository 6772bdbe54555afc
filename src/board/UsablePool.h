#pragma once
// A pool of pre-made objects with a usable mark each: `take` hands out the
// first usable one in the order they were made, and when none is usable makes
// one more, which stays in the pool for good. `give` marks one usable again.
// The board's effect pools (flying sprites, particles, fly icons, shot marks)
// are of this kind.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

template <class T>
class UsablePool {
public:
    using Ptr = std::shared_ptr<T>;
    using Make = std::function<Ptr()>;

    struct Entry {
        Ptr object;
        bool usable = true;
    };

    // Makes `count` objects, each usable or not.
    void fill(std::size_t count, bool usable, Make make) {
        make_ = std::move(make);
        entries_.reserve(entries_.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            if (Ptr object = make_ ? make_() : nullptr) {
                entries_.push_back({std::move(object), usable});
            }
        }
    }

    // The first usable object, now marked in use; or one more, made now.
    Ptr take() {
        for (Entry& e : entries_) {
            if (e.usable) {
                e.usable = false;
                return e.object;
            }
        }
        Ptr object = make_ ? make_() : nullptr;
        if (object) {
            entries_.push_back({object, false});
        }
        return object;
    }

    // False when the object is not of this pool or already usable.
    bool give(const T* object) {
        for (Entry& e : entries_) {
            if (e.object.get() == object) {
                const bool wasInUse = !e.usable;
                e.usable = true;
                return wasInUse;
            }
        }
        return false;
    }

    bool contains(const T* object) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [object](const Entry& e) { return e.object.get() == object; });
    }

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }
    std::size_t size() const { return entries_.size(); }
    std::size_t usableCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const Entry& e) { return e.usable; }));
    }

private:
    Make make_;
    std::vector<Entry> entries_;
};
