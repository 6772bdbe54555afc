#pragma once
// The lives a level takes: a lost level costs one life through changeLife of
// the lives counter, which lives with the world map above this layer. The map
// installs its counter's changeLife here; until it does, the count in the
// saved data changes directly (never below 0).

#include <functional>

namespace LevelLives {

void setChangeLifeHandler(std::function<void(int delta)> handler);
void changeLife(int delta);
// The lives the counter holds (getLifeCount of the map's life bar); until
// the map installs its counter, the count in the saved data.
void setLifeCountSource(std::function<int()> source);
int getLifeCount();

}  // namespace LevelLives
