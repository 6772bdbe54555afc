#pragma once
// The texture members of Common: textures made from image data that arrives
// as text (the friends' pictures of the social side), and the rectangle of a
// frame in an atlas description.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Geometry.h"
#include "platform/Texture.h"

namespace Common {

// The largest image that createTextureFromData takes, in bytes once decoded
// from Base64 (a picture of a person is a few kilobytes).
inline constexpr std::size_t kMaxTextureDataBytes = 4u * 1024 * 1024;

// A new texture from Base64-encoded image data of `format` ("png", or "jpg" /
// "jpeg"; case ignored). Outside data, so it is checked: null (logged) for
// empty data, text that is not Base64, bytes that are no image of that
// format, more than kMaxTextureDataBytes, an image larger than the platform
// takes, or no renderer yet. Nothing is cached: each call makes a new
// texture, which lives as long as its holders.
std::shared_ptr<platform::Texture2D> createTextureFromData(const std::string& data,
                                                           const std::string& format);

// The rectangle (x, y, w, h) of the frame `name` in an atlas description:
// its member "frames", the frame's member "frame", given as an object of
// numbers {"x", "y", "w", "h"} or as the text "{{x,y},{w,h}}". Nothing when
// the description has no such frame or its rectangle is malformed.
std::optional<platform::Rect> getTexture(const std::string& name, const nlohmann::json& content);

}  // namespace Common
