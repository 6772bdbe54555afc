#include "engine/layout/LayoutInfo.h"

#include <unordered_map>

namespace {

struct Entry {
    std::weak_ptr<platform::Node> owner;
    LayoutInfo info;
};

std::unordered_map<const platform::Node*, Entry>& table() {
    static std::unordered_map<const platform::Node*, Entry> t;
    return t;
}

// Sweeps after this many new entries, so the table stays near the live count.
constexpr std::size_t kSweepEvery = 512;
std::size_t insertsSinceSweep = 0;

bool stale(const platform::Node& node, const Entry& e) {
    // A node freed and a new one at its address: the weak reference tells.
    auto live = e.owner.lock();
    return !live || live.get() != &node;
}

}  // namespace

LayoutInfo& LayoutInfo::of(platform::Node& node) {
    auto& t = table();
    auto it = t.find(&node);
    if (it != t.end()) {
        if (!stale(node, it->second)) {
            return it->second.info;
        }
        t.erase(it);
    }
    if (++insertsSinceSweep >= kSweepEvery) {
        sweep();
    }
    Entry& e = t[&node];
    e.owner = node.weak_from_this();
    return e.info;
}

LayoutInfo* LayoutInfo::find(const platform::Node& node) {
    auto& t = table();
    auto it = t.find(&node);
    if (it == t.end() || stale(node, it->second)) {
        return nullptr;
    }
    return &it->second.info;
}

void LayoutInfo::sweep() {
    insertsSinceSweep = 0;
    auto& t = table();
    // Entries freed here may hold the last references to retained nodes,
    // whose own entries then go in a later sweep; collect first, free after.
    std::vector<LayoutInfo> dropped;
    for (auto it = t.begin(); it != t.end();) {
        if (it->second.owner.expired()) {
            dropped.push_back(std::move(it->second.info));
            it = t.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t LayoutInfo::entryCount() {
    return table().size();
}
