// Every file the game loads from "music/", with the recipe that renders it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "Effects.h"
#include "Music.h"
#include "Sound.h"

namespace hexpop::sfx {

// In the table, Music marks the two .ogg loops and Effect the .wav sounds.
enum class AssetKind { Effect, Music };

struct Asset {
    std::string_view file;  // name under the data root's "music/"
    AssetKind kind;
    // Each call renders the sound anew. The two music recipes return an empty Sound if their score
    // fails validation, so check for that before writing a file.
    Sound (*render)();
};

// The table has static storage, so the span, and the pointers findAsset takes from it, stay valid
// after the call.
inline std::span<const Asset> catalogue() {
    static constexpr Asset kAssets[] = {
        {"background.ogg", AssetKind::Music, &renderHallTheme},
        {"game.ogg", AssetKind::Music, &renderGameTheme},
        {"collision.wav", AssetKind::Effect, &renderCollision},
        {"hit.wav", AssetKind::Effect, &renderHit},
        {"ready.wav", AssetKind::Effect, &renderReady},
        {"confirm.wav", AssetKind::Effect, &renderConfirm},
        {"getcoin.wav", AssetKind::Effect, &renderGetCoin},
        {"star.wav", AssetKind::Effect, &renderStar},
        {"panelin.wav", AssetKind::Effect, &renderPanelIn},
        {"panelout.wav", AssetKind::Effect, &renderPanelOut},
        {"win.wav", AssetKind::Effect, &renderWin},
        {"remove.wav", AssetKind::Effect, &renderRemove},
        {"lose.wav", AssetKind::Effect, &renderLose},
    };
    return kAssets;
}

// Compares the full name, extension included: "hit.wav" is found, "hit" gives null.
inline const Asset* findAsset(std::string_view file) {
    for (const Asset& a : catalogue()) {
        if (a.file == file) {
            return &a;
        }
    }
    return nullptr;
}

}  // namespace hexpop::sfx
