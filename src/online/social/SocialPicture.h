#pragma once
// People's pictures arrive as Base64 texts of image files (from the social
// network's side, the social store and the desktop simulation). They are
// checked before they are kept: the text's size is capped, it must be valid
// Base64 (line breaks, which some encoders add, are ignored) and it must
// decode to a picture.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/Texture.h"

namespace SocialPicture {

// Longest picture text kept (about 384 KiB of image file).
inline constexpr std::size_t kMaxBase64Bytes = 512 * 1024;

// The image file's bytes, or nothing (logged, naming the person `sid`) for an
// empty, oversized or invalid text.
std::optional<std::string> decode(const std::string& base64, const std::string& sid);
// A texture of the picture, or null (logged) when the text or the picture in
// it is not usable.
std::shared_ptr<platform::Texture2D> createTexture(const std::string& base64,
                                                   const std::string& sid);

}  // namespace SocialPicture
