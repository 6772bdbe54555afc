#pragma once
// A stack of pre-made objects for reuse. `get` hands out the top object and
// makes 2 more first when the pool is empty; `put` pushes one back, so
// objects come back last in, first out. Slots are 1-based; slot `cursor` is
// the top (0 = empty). The slot of an object handed out keeps it until a
// later `put` or `increase` overwrites it.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class ObjectPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Make = std::function<Ptr()>;
    static constexpr std::size_t kGrowth = 2;

    static std::shared_ptr<ObjectPool> create(std::size_t count, Make make) {
        auto pool = std::make_shared<ObjectPool>(std::move(make));
        pool->increase(count);
        return pool;
    }

    explicit ObjectPool(Make make) : createfun_(std::move(make)) { pool_.resize(1); }

    Ptr get() {
        if (cursor_ == 0) {
            increase(kGrowth);
        }
        if (cursor_ == 0) {
            return nullptr;  // nothing could be made
        }
        Ptr object = pool_[cursor_];
        --cursor_;
        return object;
    }

    void put(Ptr object) {
        ++cursor_;
        if (pool_.size() <= cursor_) {
            pool_.resize(cursor_ + 1);
        }
        pool_[cursor_] = std::move(object);
    }

    // Makes `count` objects into slots 1 to count and raises the cursor by
    // count: meant for an empty pool.
    void increase(std::size_t count) {
        if (!createfun_ || count == 0) {
            return;
        }
        if (pool_.size() <= count) {
            pool_.resize(count + 1);
        }
        for (std::size_t i = 1; i <= count; ++i) {
            pool_[i] = createfun_();
        }
        cursor_ += count;
        if (pool_.size() <= cursor_) {
            pool_.resize(cursor_ + 1);
        }
    }

    std::size_t cursor() const { return cursor_; }
    bool empty() const { return cursor_ == 0; }

private:
    Make createfun_;
    std::vector<Ptr> pool_;  // slot 0 unused
    std::size_t cursor_ = 0;
};
