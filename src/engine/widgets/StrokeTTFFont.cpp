/*
 * Chooses the label variant, finds the label interface behind a node, and turns numbers and layout
 * alignments into what the labels take.
 */
#include "engine/widgets/StrokeTTFFont.h"

#include <cmath>
#include <cstdio>

#include "engine/widgets/StrokeBMPLabel.h"
#include "engine/widgets/StrokeTTFLabel.h"

platform::Node::Ptr StrokeTTFFont::create(bool convertToBMP) {
    if (convertToBMP) {
        return StrokeBMPLabel::create();
    }
    return StrokeTTFLabel::create();
}

StrokeTTFFont* StrokeTTFFont::from(platform::Node* node) {
    // A cast across to a sibling base class, resolved at run time; a null node gives null.
    return dynamic_cast<StrokeTTFFont*>(node);
}

std::string StrokeTTFFont::numberText(double n) {
    char buffer[64];
    // Below 1e15 a whole double is exact and fits long long, so 5.0 becomes "5". Fractions such as
    // 2.5, larger values, infinities and NaN take the general format.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(n));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.14g", n);
    }
    return buffer;
}

void StrokeTTFFont::setLayoutAlignment(LayoutTextAlignment a) {
    setHorizontalAlignment(a == LayoutTextAlignment::Left     ? platform::TextHAlignment::Left
                           : a == LayoutTextAlignment::Center ? platform::TextHAlignment::Center
                                                              : platform::TextHAlignment::Right);
}
