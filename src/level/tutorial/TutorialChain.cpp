/*
 * Turns the saved tutorial name into the index to play next, with position() as the lookup under
 * startPoint().
 */
#include "level/tutorial/TutorialChain.h"

#include <algorithm>

namespace TutorialChain {

std::optional<std::size_t> position(const std::vector<std::string>& chain,
                                    const std::string& name) {
    auto it = std::find(chain.begin(), chain.end(), name);
    if (it == chain.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - chain.begin());
}

std::optional<std::size_t> startPoint(const std::vector<std::string>& chain,
                                      const std::optional<std::string>& saved) {
    if (chain.empty()) {
        return std::nullopt;
    }
    const std::optional<std::size_t> at = saved ? position(chain, *saved) : std::nullopt;
    if (!at) {
        return 0;
    }
    // With three names and the third saved, *at is 2 and 2 + 1 reaches the size, so nothing is
    // left to play.
    if (*at + 1 >= chain.size()) {
        return std::nullopt;
    }
    return *at + 1;
}

}  // namespace TutorialChain
