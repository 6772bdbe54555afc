#pragma once
// The social screens' pictures: photo frames (a friend's and a virtual
// player's), the empty picture behind a photo, the plates of the mail and
// send-life rows and of an opened mail, the closed and opened envelopes, a
// grey pill for countdowns, the ranking strip's plate and badge (frames of
// the UI2 atlas), and the portraits of the ranking's virtual players, which
// go into the data file "localVirtualPlayer.json" as Base64 PNG texts.

#include "SpriteAtlas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace picgen {

std::vector<FrameDef> socialFrames();

// Writes "<dataDir>/localVirtualPlayer.json": eight virtual players
// {"name", "sid", "icon"}. False (with `error`) when it cannot be written.
bool writeVirtualPlayers(const std::filesystem::path& dataDir, std::string& error);

}  // namespace picgen
