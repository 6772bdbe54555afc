#include "engine/core/Globals.h"

bool isPlayer = true;
bool isEditor = false;
bool RELEASE = true;
double BUBBLE_SPEED = 0;
