#pragma once
// The one place that fills the seams between the layers: a lower layer reaches
// a higher one only through a hook, and every hook of the game is set here.
// Start-up calls wire() once and then checkRequiredSeams(); test fixtures that
// build scenes call wire() too, so they run on the same wiring as the game.

#include <functional>
#include <string>
#include <vector>

namespace Composition {

void wire();
// Empties every seam again (tests: one test's wiring must not reach the next).
void unwire();

struct Seam {
    std::string name;
    // An optional seam's filler is not built yet; the game runs without it.
    bool required = true;
    std::function<bool()> isSet;
};

// Every seam of the game, with its "is set" check.
const std::vector<Seam>& seams();

// The required seams left unset, each logged as a line of its own.
std::vector<std::string> checkRequiredSeams();

}  // namespace Composition
