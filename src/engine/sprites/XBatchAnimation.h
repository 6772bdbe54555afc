#pragma once
// The frame-animation loader. An animation description ("10001.json", ...)
// names a sprite sheet and the animations cut from it:
//
//   { "file": "anim_10001",
//     "animations": [ { "name": "10001", "framecount": 8, "fps": 24,
//                       "width": 512, "height": 128 } ] }
//
// Frame i (1 to framecount) of an animation is the sheet picture
// "<name>_<i>.png" of "<file>.json" / "<file>.png" (XBatchRender). Each
// animation is registered by name with the platform's animation cache, so
// animated sprites can play it; the records stay readable by name (sizes for
// sprites stretched to the animation's size).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprites/XBatchNode.h"

struct AnimationRecord {
    std::string name;
    int framecount = 0;
    double fps = 0;
    double width = 0, height = 0;
};

class XBatchAnimationLoader {
public:
    // Outside data is capped.
    static constexpr std::size_t kMaxDescriptionBytes = 1024 * 1024;
    static constexpr int kMaxFrames = 1000;
    static constexpr std::size_t kMaxAnimations = 1000;

    // Loads the description `file` through the search paths, caches its sheet
    // (into `batch`, or a new batch node), builds and registers its
    // animations and remembers the batch. A file loaded before is not read
    // again unless `force` is set (its remembered batch comes back), as long
    // as its animations are still registered. Null for a description that
    // cannot be used (logged; nothing is remembered, so a later call tries
    // again). Animations without a usable frame are skipped (logged).
    static XBatchNode::Ptr load(const std::string& file, XBatchNode::Ptr batch = nullptr,
                                bool force = false);

    // The first record of that name among the loaded files.
    static std::optional<AnimationRecord> getAnimationInfoByName(const std::string& name);
    // The registered animation shows each frame for 1 / fps seconds. False
    // for an unknown name or an fps that is not above 0 (logged).
    static bool changeAnimationFPS(const std::string& name, double fps);

    // file -> its records, most frames first.
    static const std::map<std::string, std::vector<AnimationRecord>>& cache() { return cache_(); }
    static bool isLoaded(const std::string& file) { return loadedFile_().count(file) != 0; }
    // Forgets every loaded file (tests; after the director is purged).
    static void clear();

private:
    static std::map<std::string, std::vector<AnimationRecord>>& cache_();
    static std::map<std::string, XBatchNode::Ptr>& loadedFile_();
};
