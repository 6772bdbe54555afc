/*
 * Pairs plain colours with their poison twins in both directions and turns a shot's poison and
 * cure counts into a change of the shots left. The map is shared static state, filled by initMap
 * or by the first lookup.
 */
#include "board/PoisonousBubble.h"

#include <map>

#include "board/BoardHost.h"
#include "board/BubbleConfig.h"

namespace PoisonousBubble {
namespace {

std::map<std::string, std::string>& twinMap() {
    static std::map<std::string, std::string> map;
    return map;
}

}  // namespace

void initMap() {
    const BubbleConfig& c = BubbleConfig::getInstance();
    const auto& plain = c.getNormalBubble();
    const auto& poison = c.getPoisonousBubble();
    auto& map = twinMap();
    map.clear();
    // Stops at the shorter list, so surplus names in the longer one get no twin.
    for (std::size_t i = 0; i < plain.size() && i < poison.size(); ++i) {
        map[plain[i]] = poison[i];
        map[poison[i]] = plain[i];
    }
}

std::optional<std::string> getMapPoison(const std::string& nColor) {
    if (twinMap().empty()) {
        initMap();
    }
    auto it = twinMap().find(nColor);
    if (it == twinMap().end()) {
        return std::nullopt;
    }
    return it->second;
}

bool isMapPoison(const std::string& nColor, const std::string& pColor) {
    auto twin = getMapPoison(nColor);
    return twin && *twin == pColor;
}

void resetBulletCount(int poisonCount, int cureCount, BoardHost& host) {
    // Two poison and one cure bubble give 3, so the host receives -3; a single cure gives -3 here
    // and the host receives +3.
    const int change = (poisonCount - cureCount) * DECREASE_COUNT;
    if (change == 0 || host.state() == STATE_OVER || host.state() == STATE_COMPLETE) {
        return;
    }
    host.changeShootCount(-change);
}

}  // namespace PoisonousBubble
