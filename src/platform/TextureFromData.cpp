/*
 * Checks the byte count and then that a renderer exists, before Texture2D::createFromImageData
 * decodes and uploads the picture at once.
 */
#include "platform/TextureFromData.h"

#include <cstdio>

#include "platform/Director.h"

namespace platform {

std::shared_ptr<Texture2D> createTextureFromImageBytes(const std::string& bytes,
                                                       const std::string& what) {
    if (bytes.empty() || bytes.size() > kMaxImageDataBytes) {
        std::printf("Texture: refusing %s of %zu bytes\n", what.c_str(), bytes.size());
        std::fflush(stdout);
        return nullptr;
    }
    // The order of the tests matters: getInstance() is called only once a director is known to
    // exist.
    if (!Director::hasInstance() || Director::getInstance().getRenderer().sdl() == nullptr) {
        std::printf("Texture: no renderer to make %s\n", what.c_str());
        std::fflush(stdout);
        return nullptr;
    }
    return Texture2D::createFromImageData(Director::getInstance().getRenderer().sdl(), bytes, what);
}

}  // namespace platform
