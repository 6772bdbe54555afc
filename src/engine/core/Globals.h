#pragma once
// Flags and values set once at start-up and read across the game.

extern bool isPlayer;  // a player build, not a tool build
extern bool isEditor;  // no desktop editor host: scene switches replace the running scene
extern bool RELEASE;   // layout debugging aids stay off
// Speed of a flying bubble in points per second: window height / 1280 x 1600.
extern double BUBBLE_SPEED;
