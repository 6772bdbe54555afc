#pragma once
// Tests outside this folder include the temporary directory by this path.
#include "support/TempDir.h"
