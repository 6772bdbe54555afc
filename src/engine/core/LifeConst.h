#pragma once
// The most lives a player can hold. It belongs with the lives counter of the
// map screens, but the saved data's default reads it too, so it lives here in
// the engine layer where both can reach it.

inline constexpr int MAX_LIFE_COUNT = 10;
