#pragma once
// Facts about picture files without making textures of them.

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace platform {

// The pixel size of a picture found through the search paths (the name counts
// as data: unsafe names are refused). PNG sizes come from the header; other
// formats are decoded. nullopt (logged) when missing or unreadable.
std::optional<Size> imagePixelSize(const std::string& file);

}  // namespace platform
