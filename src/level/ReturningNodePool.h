#pragma once
// A pool of effect nodes that come back by themselves: a node handed out and
// added to the scene returns to the pool when it leaves the running tree
// (its flight done, auto-removed, or detached at a level reset). Built on
// ObjectPool (grows by 2 when empty). A node is never pooled twice, and one
// handed out again is first detached from wherever it still hangs.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/widgets/ObjectPool.h"
#include "platform/Node.h"

template <class T>
class ReturningNodePool : public std::enable_shared_from_this<ReturningNodePool<T>> {
public:
    using Ptr = std::shared_ptr<T>;
    using Make = std::function<Ptr()>;
    // Runs when a handed-out node leaves the running tree, before it is pooled.
    using ExitHook = std::function<void(const Ptr&)>;

    static std::shared_ptr<ReturningNodePool> create(std::size_t count, Make make,
                                                     ExitHook onExit = {}) {
        auto pool = std::make_shared<ReturningNodePool>();
        pool->make_ = std::move(make);
        pool->onExit_ = std::move(onExit);
        std::weak_ptr<ReturningNodePool> weak = pool;
        pool->pool_ = std::make_unique<ObjectPool<T>>([weak]() -> Ptr {
            auto self = weak.lock();
            return self ? self->makeOne() : nullptr;
        });
        pool->pool_->increase(count);
        for (const Ptr& node : pool->made_) {
            pool->pooled_.insert(node.get());
        }
        return pool;
    }

    // A node ready to be added (detached, not pooled); null when none can be made.
    Ptr get() {
        std::size_t before = made_.size();
        Ptr node = pool_->get();
        // Nodes made by this get went into the pool first.
        for (std::size_t i = before; i < made_.size(); ++i) {
            pooled_.insert(made_[i].get());
        }
        if (!node) {
            return nullptr;
        }
        pooled_.erase(node.get());
        if (node->getParent()) {
            // Left a running tree with its parent (a scene change) and was
            // pooled while still attached: its old flight ends here.
            returning_ = node.get();
            node->removeFromParentAndCleanup(true);
            returning_ = nullptr;
        }
        return node;
    }

    // Back into the pool; ignored for a node already there or not made here.
    void put(const Ptr& node) {
        if (!node || pooled_.count(node.get()) != 0 || !isMine(node.get())) {
            return;
        }
        pooled_.insert(node.get());
        pool_->put(node);
    }

    // Stops, hides and detaches every node made here; those that were out
    // come back (through their exit, or directly when not running).
    void recallAll() {
        const std::vector<Ptr> all = made_;
        for (const Ptr& node : all) {
            node->stopAllActions();
            node->setVisible(false);
            if (node->getParent()) {
                node->removeFromParentAndCleanup(true);
            }
            put(node);
        }
    }

    std::size_t available() const { return pooled_.size(); }
    std::size_t madeCount() const { return made_.size(); }
    const std::vector<Ptr>& made() const { return made_; }

private:
    Ptr makeOne() {
        Ptr node = make_ ? make_() : nullptr;
        if (!node) {
            return nullptr;
        }
        std::weak_ptr<ReturningNodePool> weakPool = this->weak_from_this();
        std::weak_ptr<T> weakNode = node;
        node->setNodeEventHandler([weakPool, weakNode](platform::NodeEvent e) {
            if (e != platform::NodeEvent::Exit) {
                return;
            }
            auto pool = weakPool.lock();
            auto self = weakNode.lock();
            if (pool && self) {
                pool->exited(self);
            }
        });
        made_.push_back(node);
        return node;
    }

    void exited(const Ptr& node) {
        if (returning_ == node.get() || pooled_.count(node.get()) != 0) {
            return;
        }
        if (onExit_) {
            onExit_(node);
        }
        put(node);
    }

    bool isMine(const T* node) const {
        return std::any_of(made_.begin(), made_.end(),
                           [node](const Ptr& p) { return p.get() == node; });
    }

    Make make_;
    ExitHook onExit_;
    std::unique_ptr<ObjectPool<T>> pool_;
    std::vector<Ptr> made_;
    std::set<const T*> pooled_;
    const T* returning_ = nullptr;
};
