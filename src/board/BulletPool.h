#pragma once
// The bullets: free-standing bubble sprites kept for the life of the process.
// A level load hands every bullet of the last level back; firing takes the
// first free one or makes a new one, so the pool grows to the most shots
// fired in one level.

#include <string>
#include <vector>

#include "board/Bubble.h"

namespace BulletPool {

// First call: makes 5 bullets. Later calls: detaches every bullet (without
// cleanup) and puts the used ones back.
void resetBulletBubblePool();
Bubble::Ptr getBulletFromPool(const std::string& color);

std::size_t freeCount();
std::size_t usedCount();
// Drops every bullet (tests; the end of the process).
void clear();

}  // namespace BulletPool
