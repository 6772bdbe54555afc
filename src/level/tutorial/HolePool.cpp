#include "level/tutorial/HolePool.h"

#include "engine/core/Common.h"

void HolePool::create(std::size_t count) {
    // Every hole made for the pool, also when it grows, starts in it.
    instance_ = Pool::create(count, [] {
        auto hole = CropHole::create();
        hole->inPool = true;
        return hole;
    });
}

CropHole::Ptr HolePool::get() {
    CropHole::Ptr hole = instance_ ? instance_->get() : nullptr;
    if (!hole) {
        xlog("HolePool: no pool of mask holes; making a hole of its own");
        return CropHole::create();
    }
    // Still flagged as pooled while it leaves a parent, so its exit does not
    // put it back a second time.
    if (hole->getParent() != nullptr) {
        hole->removeFromParentAndCleanup(true);
    }
    hole->inPool = false;
    return hole;
}

void HolePool::put(const CropHole::Ptr& hole) {
    if (!hole || hole->inPool || !instance_) {
        return;
    }
    hole->inPool = true;
    instance_->put(hole);
}
