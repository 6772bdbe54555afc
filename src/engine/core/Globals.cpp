/*
 * Gives the engine's shared flags and values the defaults they start with.
 */
#include "engine/core/Globals.h"

bool isPlayer = true;
bool isEditor = false;
bool RELEASE = true;
double BUBBLE_SPEED = 0;

const char* const ENGINE_PACKAGE_NAME = "engine/";
const char* const ENGINE_VERSION = "1.0";
nlohmann::json ENGINE_GLOBALS = nlohmann::json::object();
