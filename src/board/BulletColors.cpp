/*
 * Keeps one process-wide list of colours and draws new bullet colours from it. setAllColor
 * replaces the whole list, and hasColor and randomAllColor read whatever was stored last. Each
 * draw is reported to the host, whose run count and last colour steer the next draw.
 */
#include "board/BulletColors.h"

#include <algorithm>

#include "board/BoardHost.h"
#include "board/BubbleConfig.h"
#include "platform/Random.h"

namespace BulletColors {
namespace {

std::vector<std::string>& stored() {
    static std::vector<std::string> colors;
    return colors;
}

}  // namespace

void setAllColor(std::vector<std::string> colors) {
    stored() = std::move(colors);
}

const std::vector<std::string>& allColors() {
    return stored();
}

bool hasColor(const std::string& color) {
    const auto& c = stored();
    return std::find(c.begin(), c.end(), color) != c.end();
}

std::string randomAllColor(BoardHost& host, bool hasChangeColorBubble) {
    std::vector<std::string> candidates;
    if (hasChangeColorBubble || stored().empty()) {
        candidates = BubbleConfig::getInstance().getNormalBubble();
    } else {
        // A copy, so leaving a colour out below does not change the stored list.
        candidates = stored();
    }
    if (candidates.empty()) {
        // Nothing configured: the first plain colour keeps the game playable.
        candidates.push_back("10000000.png");
    }
    // Three candidates at least, so that a choice remains: with three and a run of four, the erase
    // leaves two and pick is 1 or 2.
    if (candidates.size() >= 3 && host.sameBulletCount() >= 4) {
        if (auto last = host.lastCreateBulletColor()) {
            auto it = std::find(candidates.begin(), candidates.end(), *last);
            if (it != candidates.end()) {
                candidates.erase(it);
            }
        }
    }
    int pick = platform::randomInt(1, static_cast<int>(candidates.size()));
    std::string color = candidates[static_cast<std::size_t>(pick - 1)];
    host.setSameBulletData(color);
    return color;
}

}  // namespace BulletColors
