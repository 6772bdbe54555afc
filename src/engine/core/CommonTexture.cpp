/*
 * Turns Base64 text into a texture and looks up a frame's rectangle in a sprite sheet description.
 * The texture path runs its checks from cheap to costly: format name, size, decoding, signature,
 * then renderer, and each refusal is logged and gives null. The frame lookup does not log; it
 * returns nothing as soon as a level of the JSON is absent or of another kind.
 */
#include "engine/core/CommonTexture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Common.h"
#include "platform/Director.h"
#include "platform/crypto/Base64.h"

namespace Common {
namespace {

std::string lowered(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // can be, hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Whether the bytes begin as an image of the format does.
bool hasSignature(const std::string& bytes, const std::string& format) {
    if (format == "png") {
        // With start position 0, rfind compares at the front only instead of searching all the
        // bytes.
        return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
    }
    if (format == "jpg" || format == "jpeg") {
        // The size test guards the three reads. The casts matter where char is signed: 0xFF would
        // otherwise read as -1 and never match.
        return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
               static_cast<unsigned char>(bytes[1]) == 0xD8 &&
               static_cast<unsigned char>(bytes[2]) == 0xFF;
    }
    return false;
}

void refuse(const std::string& why) {
    xlog("Common.createTextureFromData: " + why + "; no texture");
}

// Accepts a JSON number only. Null, text and infinite or NaN values become nothing, so callers
// need a single test.
std::optional<double> finite(const nlohmann::json& v) {
    if (!v.is_number()) {
        return std::nullopt;
    }
    const double d = v.get<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

}  // namespace

std::shared_ptr<platform::Texture2D> createTextureFromData(const std::string& data,
                                                           const std::string& format) {
    const std::string kind = lowered(format);
    if (kind != "png" && kind != "jpg" && kind != "jpeg") {
        refuse("the image format \"" + format + "\" is not taken");
        return nullptr;
    }
    if (data.empty()) {
        refuse("the data is empty");
        return nullptr;
    }
    // Base64 takes four characters for three bytes: larger text cannot fit.
    if (data.size() / 4 * 3 > kMaxTextureDataBytes + 3) {
        refuse("the data is larger than " + std::to_string(kMaxTextureDataBytes) + " bytes");
        return nullptr;
    }
    const auto bytes = platform::crypto::base64Decode(data);
    if (!bytes || bytes->empty()) {
        refuse("the data is not Base64");
        return nullptr;
    }
    // The earlier check is an estimate with three bytes to spare for padding; this one is exact.
    // With a limit of 10 bytes, 16 characters count as 12 and pass the first, but 11 or 12 decoded
    // bytes stop here.
    if (bytes->size() > kMaxTextureDataBytes) {
        refuse("the data is larger than " + std::to_string(kMaxTextureDataBytes) + " bytes");
        return nullptr;
    }
    // The bytes must match the format named by the caller, so a PNG handed over as "jpg" is
    // refused.
    if (!hasSignature(*bytes, kind)) {
        refuse("the data is no " + kind + " image");
        return nullptr;
    }
    SDL_Renderer* renderer = platform::Director::getInstance().getRenderer().sdl();
    if (renderer == nullptr) {
        refuse("there is no renderer yet");
        return nullptr;
    }
    // The platform checks the declared and the decoded size, and logs why it refuses.
    return platform::Texture2D::createFromImageData(renderer, *bytes,
                                                    "picture data (" + kind + ")");
}

std::optional<platform::Rect> getTexture(const std::string& name, const nlohmann::json& content) {
    if (!content.is_object()) {
        return std::nullopt;
    }
    const auto frames = content.find("frames");
    if (frames == content.end() || !frames->is_object()) {
        return std::nullopt;
    }
    const auto frame = frames->find(name);
    if (frame == frames->end() || !frame->is_object()) {
        return std::nullopt;
    }
    const auto rect = frame->find("frame");
    if (rect == frame->end()) {
        return std::nullopt;
    }
    if (rect->is_object()) {
        // A missing member is replaced by null, which finite turns into nothing, so a frame
        // lacking one number is rejected whole.
        const auto x = finite(rect->value("x", nlohmann::json()));
        const auto y = finite(rect->value("y", nlohmann::json()));
        const auto w = finite(rect->value("w", nlohmann::json()));
        const auto h = finite(rect->value("h", nlohmann::json()));
        if (!x || !y || !w || !h) {
            return std::nullopt;
        }
        return platform::Rect(*x, *y, *w, *h);
    }
    if (rect->is_string()) {
        double x, y, w, h;
        // Catches text after the last brace: "{{2,3},{40,50}}" fills four values and gives Rect(2,
        // 3, 40, 50), while a trailing "x" makes it five and is refused.
        char tail;
        // The count is tested first because the numbers are unset until all four are read. sscanf
        // also accepts "inf" and "nan", which the isfinite tests exclude.
        if (std::sscanf(rect->get_ref<const std::string&>().c_str(),
                        " { {%lf ,%lf } , {%lf ,%lf } }%c", &x, &y, &w, &h, &tail) == 4 &&
            std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h)) {
            return platform::Rect(x, y, w, h);
        }
    }
    return std::nullopt;
}

}  // namespace Common
