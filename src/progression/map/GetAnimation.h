#pragma once
// The reader of "mapanimation.json": which animation plays at each map
// animation holder ("mapAnimation_<n>" -> animation name). Read once, on
// first use; without the file, or for a key it lacks or gives as no text,
// the answer is empty (logged).

#include <string>

namespace GetAnimation {

std::string getMapAnimation(const std::string& key);

}  // namespace GetAnimation
