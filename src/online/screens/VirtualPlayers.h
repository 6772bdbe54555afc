#pragma once
// The virtual players of the ranking, from "localVirtualPlayer.json": a JSON
// array of {"name", "sid", "icon"}, the icon being the Base64 text of an
// image file. Each shows with its picture under its "sid" in the picture
// cache; its scores are the star thresholds of the level shown.

#include <memory>
#include <string>
#include <vector>

#include "platform/Texture.h"

namespace VirtualPlayers {

inline constexpr const char* kFileName = "localVirtualPlayer.json";

struct Player {
    std::string name, sid;
    // Null when the file's picture was empty or did not decode (logged).
    std::shared_ptr<platform::Texture2D> texture;
};

// The players of the file found through the search paths, in file order.
// A missing or broken file gives none; an entry that is no object or has no
// valid "sid" is skipped (each logged).
std::vector<Player> load(const std::string& file = kFileName);

}  // namespace VirtualPlayers
