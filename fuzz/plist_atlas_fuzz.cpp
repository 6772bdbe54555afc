// Feeds arbitrary bytes to the property-list reader and the sprite-frame
// atlas loader ("UI1.plist" and kin). Atlases may come from a downloaded
// package, so no input may crash, hang or leak, and every frame the loader
// takes must lie inside its texture.
//
//   plist_atlas_fuzz CORPUS_DIR [SEED_DIR...]
//
// The built data root's hd/*.plist files make a good seed set.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/PropertyList.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Texture.h"

namespace {

std::shared_ptr<platform::Texture2D>& texture() {
    static std::shared_ptr<platform::Texture2D> t;
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::headlessDirector("plist_atlas_fuzz");
    fuzzsupport::quietLog("plist_atlas_fuzz");
    texture() = platform::Texture2D::createWhite(
        platform::Director::getInstance().getRenderer().sdl(), 256, 128);
    return texture() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto atlas = platform::plist::parse(bytes, "fuzz.plist");
    if (!atlas) {
        return 0;
    }
    auto& cache = platform::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithDictionary(*atlas, texture(), "fuzz.plist");
    if (atlas->is_object() && atlas->contains("frames") && (*atlas)["frames"].is_object()) {
        for (const auto& [name, frame] : (*atlas)["frames"].items()) {
            (void)frame;
            if (!cache.hasSpriteFrame(name)) {
                continue;
            }
            auto f = cache.getSpriteFrameByName(name);
            const platform::Rect r = f->getRect();
            // A frame taken from the atlas lies inside its texture.
            if (r.origin.x < 0 || r.origin.y < 0 || r.size.width < 0 || r.size.height < 0 ||
                r.origin.x + (f->isRotated() ? r.size.height : r.size.width) > 256 + 1e-6 ||
                r.origin.y + (f->isRotated() ? r.size.width : r.size.height) > 128 + 1e-6) {
                __builtin_trap();
            }
        }
    }
    cache.removeSpriteFrames();
    return 0;
}
