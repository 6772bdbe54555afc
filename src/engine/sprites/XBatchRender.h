#pragma once
// Reads sprite-sheet descriptions ("<base>.json" beside "<base>.png") and
// keeps each picture's rectangle, untrimmed size, trim offset and rotation,
// keyed by picture name (or name, "_" and a prefix when one is given), so
// sprites and frame animations can be cut from the sheet's texture.
//
// Description: { "frames": [ { "filename", "rotated", "frame": {x, y, w, h},
// "sourceSize": {w, h}, "spriteSourceSize": {x, y, w, h} }, ... ] }; a
// "frames" object keyed by file name is read the same way.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/sprites/XBatchNode.h"
#include "platform/Geometry.h"

class XBatchRender {
public:
    static constexpr std::size_t DEFAULT_BATCH_CAPACITY = 29;
    // Outside data is capped: descriptions larger than this are refused.
    static constexpr std::size_t kMaxDescriptionBytes = 8u * 1024 * 1024;

    struct TextureInfo {
        // The picture's rectangle in the sheet (pixels, y down), w and h
        // exchanged for a picture stored turned.
        platform::Rect rect;
        platform::Size sourceSize;
        // The trimmed picture's centre relative to the untrimmed one, y up.
        platform::Vec2 offset;
        bool isRotated = false;
        // The trimmed picture's own size.
        platform::Size trimmedSize;
    };

    // Reads "<base>.json" into the container and returns `batch`, or a new
    // batch node of "<base>.png" with `capacity` when none is given. A
    // description that cannot be read adds nothing (logged); the batch is
    // still returned.
    static XBatchNode::Ptr cacheFile(const std::string& base,
                                     std::size_t capacity = DEFAULT_BATCH_CAPACITY,
                                     XBatchNode::Ptr batch = nullptr,
                                     const std::string& prefix = {});
    // Whether the last cacheFile of `base` read its description.
    static bool isCached(const std::string& base) { return cachedFiles().count(base) != 0; }

    // The stored values of a picture; nothing for an unknown key.
    static std::optional<platform::Rect> getTextureRect(const std::string& name,
                                                        const std::string& prefix = {});
    static std::optional<platform::Size> getTextureSourceSize(const std::string& name,
                                                              const std::string& prefix = {});
    static std::optional<platform::Vec2> getTextureOffset(const std::string& name,
                                                          const std::string& prefix = {});
    static std::optional<bool> isRotated(const std::string& name, const std::string& prefix = {});
    static const TextureInfo* find(const std::string& name, const std::string& prefix = {});

    static std::string keyOf(const std::string& name, const std::string& prefix);
    static const std::map<std::string, TextureInfo>& container() { return entries(); }
    // Forgets every description (tests).
    static void clear();

private:
    static std::map<std::string, TextureInfo>& entries();
    static std::set<std::string>& cachedFiles();
};
