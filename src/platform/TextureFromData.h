#pragma once
// A texture made from a picture file's bytes held in memory (pictures that
// arrive as data rather than as files), on the director's renderer.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/Texture.h"

namespace platform {

// Largest encoded picture accepted.
inline constexpr std::size_t kMaxImageDataBytes = 4 * 1024 * 1024;

// Decodes PNG or JPEG bytes into a texture. Null (logged, naming `what`) for
// empty, oversized or undecodable data, a picture of an unacceptable size, or
// when no renderer runs.
std::shared_ptr<Texture2D> createTextureFromImageBytes(const std::string& bytes,
                                                       const std::string& what);

}  // namespace platform
