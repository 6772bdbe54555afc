#pragma once
// The pool of mask holes. The world map and the level scene each create one
// when they are built (3 holes); holes come from the pool created last and go
// back to it. A hole is in the pool at most once: it goes back when it leaves
// the scene or is taken off the mask, whichever comes first.

#include <cstddef>
#include <memory>

#include "engine/widgets/ObjectPool.h"
#include "level/tutorial/CropHole.h"

class HolePool {
public:
    using Pool = ObjectPool<CropHole>;

    // A pool of `count` new holes, replacing any earlier pool.
    static void create(std::size_t count);
    static const std::shared_ptr<Pool>& instance() { return instance_; }
    // A hole off any parent; a new one (logged) without a pool.
    static CropHole::Ptr get();
    // Back into the pool unless it is there already.
    static void put(const CropHole::Ptr& hole);
    // Forgets the pool (tests; the end of the process).
    static void purge() { instance_.reset(); }

private:
    static inline std::shared_ptr<Pool> instance_;
};
