#pragma once
// The two JSON files of an animation: its sheet description (one record per
// frame picture "<name>_<i>.png": filename, rotated, frame, sourceSize,
// spriteSourceSize) and the animation description naming the sheet.
// Frames sit in a grid with a one-pixel gap so filtering never bleeds.
// Header-only.

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace animgen {

struct SheetLayout {
    int columns = 1, rows = 1;
    int pageWidth = 0, pageHeight = 0;
    static constexpr int kGap = 1;
    static constexpr int kMaxWidth = 2048;

    SheetLayout(int frameWidth, int frameHeight, int frames) {
        const int cell = frameWidth + 2 * kGap;
        columns = std::clamp(kMaxWidth / cell, 1, std::max(1, frames));
        rows = (frames + columns - 1) / columns;
        pageWidth = columns * cell;
        pageHeight = rows * (frameHeight + 2 * kGap);
        w = frameWidth;
        h = frameHeight;
    }
    // Top-left corner of frame i (0-based), pixels, y down.
    int x(int i) const { return (i % columns) * (w + 2 * kGap) + kGap; }
    int y(int i) const { return (i / columns) * (h + 2 * kGap) + kGap; }

    int w = 0, h = 0;
};

inline std::string frameName(const std::string& animation, int oneBased) {
    return animation + "_" + std::to_string(oneBased) + ".png";
}

inline std::string sheetBase(const std::string& animation) {
    return "anim_" + animation;
}

inline std::string writeSheetDescription(const std::string& animation, const SheetLayout& layout,
                                         int frames) {
    nlohmann::ordered_json doc;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 0; i < frames; ++i) {
        nlohmann::ordered_json r;
        r["filename"] = frameName(animation, i + 1);
        r["rotated"] = false;
        r["frame"] = {{"x", layout.x(i)}, {"y", layout.y(i)}, {"w", layout.w}, {"h", layout.h}};
        r["sourceSize"] = {{"w", layout.w}, {"h", layout.h}};
        r["spriteSourceSize"] = {{"x", 0}, {"y", 0}, {"w", layout.w}, {"h", layout.h}};
        list.push_back(r);
    }
    doc["frames"] = list;
    doc["meta"] = {{"image", sheetBase(animation) + ".png"},
                   {"size", {{"w", layout.pageWidth}, {"h", layout.pageHeight}}}};
    return doc.dump(1, '\t') + "\n";
}

inline std::string writeAnimationDescription(const std::string& animation, int frames, double fps,
                                             int width, int height) {
    nlohmann::ordered_json doc;
    doc["file"] = sheetBase(animation);
    doc["animations"] = nlohmann::ordered_json::array({{{"name", animation},
                                                        {"framecount", frames},
                                                        {"fps", fps},
                                                        {"width", width},
                                                        {"height", height}}});
    return doc.dump(1, '\t') + "\n";
}

}  // namespace animgen
