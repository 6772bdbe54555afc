#pragma once
// Flags and values set once at start-up and read across the game.

#include <nlohmann/json.hpp>

extern bool isPlayer;  // a player build, not a tool build
extern bool isEditor;  // no desktop editor host: scene switches replace the running scene
extern bool RELEASE;   // layout debugging aids stay off
// Speed of a flying bubble in points per second: window height / 1280 x 1600.
extern double BUBBLE_SPEED;

// Descriptive values the engine layer sets when it loads; nothing reads the
// last two.
extern const char* const ENGINE_PACKAGE_NAME;  // "engine/": the engine layer's folder
extern const char* const ENGINE_VERSION;       // "1.0"
extern nlohmann::json ENGINE_GLOBALS;          // an empty object
