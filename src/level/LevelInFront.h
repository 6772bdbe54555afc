#pragma once
// Whether a level is in front: the level scene exists and is the play scene
// that Helper last brought to the front (the map's scene otherwise). Every
// part of the game that behaves differently over a level and over the map
// asks here, so the answer is the same everywhere.

#include "level/GameScene.h"

// The level scene when it is in front, else null.
GameScene::Ptr levelInFront();
