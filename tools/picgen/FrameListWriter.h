#pragma once

// Writes an atlas description as a JSON frame list: "frames" maps each
// picture name to its "frame" {x, y, w, h}, "rotated", "trimmed",
// "spriteSourceSize" {x, y, w, h} and "sourceSize" {w, h}; "meta" names the
// page. Header-only.

#include "AtlasFrame.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace picgen {

inline std::string writeFrameList(const std::vector<AtlasFrame>& frames,
                                  const std::string& textureFile, int pageWidth, int pageHeight) {
    nlohmann::ordered_json list;
    nlohmann::ordered_json& out = list["frames"];
    out = nlohmann::ordered_json::object();
    for (const AtlasFrame& f : frames) {
        nlohmann::ordered_json& e = out[f.name];
        e["frame"] = {{"x", f.frame.x}, {"y", f.frame.y}, {"w", f.frame.w}, {"h", f.frame.h}};
        e["rotated"] = false;
        e["trimmed"] = f.frame.w != f.sourceWidth || f.frame.h != f.sourceHeight;
        e["spriteSourceSize"] = {
            {"x", f.trimX}, {"y", f.trimY}, {"w", f.frame.w}, {"h", f.frame.h}};
        e["sourceSize"] = {{"w", f.sourceWidth}, {"h", f.sourceHeight}};
    }
    list["meta"] = {{"image", textureFile},
                    {"format", "RGBA8888"},
                    {"size", {{"w", pageWidth}, {"h", pageHeight}}},
                    {"scale", "1"}};
    return list.dump(1, '\t') + "\n";
}

}  // namespace picgen
