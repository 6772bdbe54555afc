#pragma once
// What a picture name plays on the board, worked out once when a bubble takes
// the name, so the matching and landing rules compare small values instead of
// names. The roles come from the bubble configuration.

#include <cstdint>
#include <string_view>

#include "board/BubbleConfig.h"

enum class BubbleKind : std::uint8_t {
    Plain,
    Poison,
    Cure,
    Rainbow,
    Honey,
    Stone,
    Spike,
    Transparent,
    PoisonTransparent,
    Lightning,
    SameColor,
    Null,
    Infect,
    InfectHoney,
    Bomb,
    Skill,
    Empty,
    Support,
    Gift,
    Other,
};

namespace BubbleKinds {

// The role of a picture name under the process-wide configuration.
BubbleKind classify(std::string_view name);
// The same under a given configuration.
BubbleKind classify(const BubbleConfig& config, std::string_view name);
// True for a name of the configuration's special list.
bool isWidget(std::string_view name);
// Forgets the kept role table (after the configuration was replaced).
void reset();

}  // namespace BubbleKinds
