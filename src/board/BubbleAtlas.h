#pragma once
// The bubble atlas description "bubbles.json" (frames by picture name: the
// rectangle in "bubbles.png" and the untrimmed size). Read once, on the first
// lookup, and kept. A missing or broken file, and a picture that is not in it,
// are logged once; such a picture is drawn empty.

#include <functional>
#include <optional>
#include <string>

#include "platform/Geometry.h"

struct AtlasRect {
    platform::Rect frame;      // pixels in the texture, y down
    platform::Size untrimmed;  // "sourceSize"
};

namespace BubbleAtlas {

inline constexpr const char* kFile = "bubbles.json";
inline constexpr const char* kTexture = "bubbles.png";

// Gives the file's text, or nothing when it can't be read. The default reads
// through the search paths.
using Source = std::function<std::optional<std::string>()>;
void setSource(Source source);
bool hasSource();
// Forgets the kept description (tests, a new data root).
void reset();

// The picture's place in the atlas (`getRectWithFileName`), or nothing.
std::optional<AtlasRect> getRectWithFileName(const std::string& name);

}  // namespace BubbleAtlas
