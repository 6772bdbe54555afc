#include "engine/layout/LayoutScale.h"

#include <memory>
#include <unordered_map>

#include "engine/layout/LayoutInfo.h"

namespace LayoutScale {
namespace {

struct Remembered {
    std::weak_ptr<platform::Node> owner;
    Factors factors;
};

std::unordered_map<const platform::Node*, Remembered>& remembered() {
    static std::unordered_map<const platform::Node*, Remembered> table;
    return table;
}

// Drops entries of freed nodes now and then, so the table stays near the
// number of live nodes that ever played a scale step.
constexpr std::size_t kSweepEvery = 256;
std::size_t insertsSinceSweep = 0;

void sweep() {
    insertsSinceSweep = 0;
    std::erase_if(remembered(), [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace

Factors of(platform::Node& node) {
    if (const LayoutInfo* info = LayoutInfo::find(node)) {
        return {info->originalX, info->originalY};
    }
    auto& table = remembered();
    auto it = table.find(&node);
    if (it != table.end()) {
        auto live = it->second.owner.lock();
        if (live && live.get() == &node) {
            return it->second.factors;
        }
        table.erase(it);  // a freed node's address taken by a new one
    }
    if (++insertsSinceSweep >= kSweepEvery) {
        sweep();
    }
    Factors factors{node.getScaleX(), node.getScaleY()};
    table[&node] = Remembered{node.weak_from_this(), factors};
    return factors;
}

Factors ofSpriteParent(const platform::Node& node) {
    const platform::Node* parent = node.getParent();
    const LayoutInfo* info = parent ? LayoutInfo::find(*parent) : nullptr;
    if (!info || !info->isSprite || info->originalX == 0 || info->originalY == 0) {
        return {};
    }
    return {info->originalX, info->originalY};
}

void forgetRemembered() {
    remembered().clear();
}

}  // namespace LayoutScale
