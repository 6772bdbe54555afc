#pragma once
// Alignment of text lines inside a label's box.

namespace platform {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The share of the free space that goes before the line (0, 1/2 or 1).
constexpr double alignmentShare(TextHAlignment a) {
    return a == TextHAlignment::Left ? 0.0 : a == TextHAlignment::Center ? 0.5 : 1.0;
}
constexpr double alignmentShare(TextVAlignment a) {
    return a == TextVAlignment::Top ? 0.0 : a == TextVAlignment::Center ? 0.5 : 1.0;
}

}  // namespace platform
