#pragma once
// The sprite frames of the loaded atlases, by frame name. An atlas is a
// property list of the usual sprite-sheet form ("frames" with frame, offset,
// rotated, sourceColorRect, sourceSize; "metadata" with textureFileName),
// read through the search paths; its texture is looked up beside it.
//
// Frames hold their texture: after the director is purged, call
// removeSpriteFrames() so no frame of the dead renderer stays in use.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/SpriteFrame.h"

namespace platform {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of the atlas, its texture named by the atlas (beside
    // it) or, when the atlas names none, the atlas name with ".png" for
    // ".plist". A later frame of the same name replaces an earlier one. False
    // (logged, nothing added) when the atlas or its texture cannot be read;
    // single bad frames are logged and skipped. Loading a loaded atlas again
    // does nothing.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture file given by the caller.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The frames of an already parsed atlas (tests, other loaders).
    bool addSpriteFramesWithDictionary(const nlohmann::json& atlas,
                                       const std::shared_ptr<Texture2D>& texture,
                                       const std::string& debugName);
    void addSpriteFrame(const SpriteFrame::Ptr& frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const {
        return files_.count(plist) != 0;
    }

    // Null when there is no such frame (logged once per name).
    SpriteFrame::Ptr getSpriteFrameByName(const std::string& name);
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    void removeSpriteFrames();
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);

private:
    SpriteFrameCache() = default;
    bool addFrames(const nlohmann::json& atlas, const std::shared_ptr<Texture2D>& texture,
                   const std::string& debugName, const std::string& file);

    struct Entry {
        SpriteFrame::Ptr frame;
        std::string file;  // the atlas it came from; empty when added by hand
    };
    std::map<std::string, Entry> frames_;
    std::set<std::string> files_;
    std::set<std::string> reportedMissing_;
};

}  // namespace platform
