#pragma once
// The one place that fills the seams between the layers: a lower layer reaches
// a higher one only through a hook, and every hook of the game is set here.
// Start-up calls wire() once; test fixtures that build scenes call it too, so
// they run on the same wiring as the game.

#include <string>
#include <vector>

namespace Composition {

void wire();

// The required seams of the social side that are not set (logged by wire).
std::vector<std::string> unsetSocialSeams();

}  // namespace Composition
