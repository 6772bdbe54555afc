#pragma once
// The order of the tutorials ("stepchain" of "tutorial.json") and where a
// player's saved progress picks it up. Positions are indices into the chain.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace TutorialChain {

// The position to continue with, given the name of the last tutorial saved
// as done: nothing saved, or a name not in the chain, starts at the first;
// a name in the chain continues with the one after it, and after the last
// there is none. An empty chain has none.
std::optional<std::size_t> startPoint(const std::vector<std::string>& chain,
                                      const std::optional<std::string>& saved);

// The first position of `name` in the chain.
std::optional<std::size_t> position(const std::vector<std::string>& chain, const std::string& name);

}  // namespace TutorialChain
