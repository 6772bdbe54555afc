/*
 * Checks a Base64 picture text and turns it into a texture. The cheap tests on the text come
 * before the decoding, and any failure is logged and ends in an empty result, so callers need to
 * test only for that.
 */
#include "online/social/SocialPicture.h"

#include <algorithm>

#include "engine/core/Common.h"
#include "engine/core/CommonTexture.h"
#include "platform/crypto/Base64.h"

namespace SocialPicture {

std::optional<std::string> decode(const std::string& base64, const std::string& sid) {
    if (base64.empty()) {
        xlog("Social: an empty picture for " + sid + " is skipped");
        return std::nullopt;
    }
    // Line breaks count towards the limit. 512 * 1024 is 524288 characters, and at three bytes for
    // four characters that gives 393216 bytes, or 384 KiB; a text of exactly the limit passes.
    if (base64.size() > kMaxBase64Bytes) {
        xlog("Social: the picture for " + sid + " has " + std::to_string(base64.size()) +
             " characters, more than a picture may hold; skipped");
        return std::nullopt;
    }
    std::string compact = base64;
    compact.erase(std::remove_if(compact.begin(), compact.end(),
                                 [](char c) { return c == '\n' || c == '\r'; }),
                  compact.end());
    auto bytes = platform::crypto::base64Decode(compact);
    // A text of nothing but line breaks passes the first test, becomes empty and is stopped here.
    if (!bytes || bytes->empty()) {
        xlog("Social: the picture for " + sid + " is not valid Base64; skipped");
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<platform::Texture2D> createTexture(const std::string& base64,
                                                   const std::string& sid) {
    auto bytes = decode(base64, sid);
    if (!bytes) {
        return nullptr;
    }
    // The picture files are PNG or JPEG; the engine checks the bytes against
    // the format named and decodes them.
    const bool png = bytes->rfind("\x89PNG", 0) == 0;
    std::string compact = base64;
    std::erase_if(compact, [](char c) { return c == '\n' || c == '\r'; });
    // Whatever lacks the PNG signature is offered as "jpg".
    auto texture = Common::createTextureFromData(compact, png ? "png" : "jpg");
    if (!texture) {
        xlog("Social: the picture for " + sid + " does not decode; skipped");
    }
    return texture;
}

}  // namespace SocialPicture
