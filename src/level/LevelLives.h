#pragma once
// The lives a level takes: a lost level costs one life through changeLife of
// the lives counter, which lives with the world map above this layer. The
// wiring installs the counter's changeLife here; without it, the count in the
// saved data changes directly (never below 0).

#include <functional>

namespace LevelLives {

void setChangeLifeHandler(std::function<void(int delta)> handler);
bool hasChangeLifeHandler();
void changeLife(int delta);
// The lives the counter holds (getLifeCount of the map's life bar); without
// a source, the count in the saved data.
void setLifeCountSource(std::function<int()> source);
bool hasLifeCountSource();
int getLifeCount();

}  // namespace LevelLives
