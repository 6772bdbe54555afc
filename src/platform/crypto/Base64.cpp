/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, slice by slice. Decoding
 * checks the whole text first, then removes the filler bytes that padding leaves at the end.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>

namespace platform::crypto {
namespace {

// EVP takes int lengths; slices keep whole 3-byte groups and 4-character quads.
constexpr std::size_t kEncodeSlice = std::size_t{3} << 28;
// Both slice sizes fit an int, and so do the results: 805,306,368 bytes encode to 1,073,741,824
// characters and back.
constexpr std::size_t kDecodeSlice = std::size_t{4} << 28;

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// EVP_DecodeBlock tolerates blanks around the text, so the strictness comes from here. At most two
// '=' count as padding; a third falls into the body and fails the alphabet test, as in "A===".
bool isWellFormed(std::string_view text) {
    if (text.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::size_t body = text.size() - padding;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(body), isAlphabet);
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t slice = std::min(kEncodeSlice, bytes.size() - done);
        // The extra byte takes the terminating zero that EVP_EncodeBlock writes; n does not count
        // it. Four input bytes need (4 + 2) / 3 * 4 = 8 characters plus that zero.
        std::string chunk((slice + 2) / 3 * 4 + 1, '\0');
        const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(chunk.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data() + done),
                                      static_cast<int>(slice));
        out.append(chunk.data(), static_cast<std::size_t>(n));
        done += slice;
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (!isWellFormed(text)) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t done = 0; done < text.size();) {
        const std::size_t slice = std::min(kDecodeSlice, text.size() - done);
        std::string chunk(slice / 4 * 3, '\0');
        const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(chunk.data()),
                                      reinterpret_cast<const unsigned char*>(text.data() + done),
                                      static_cast<int>(slice));
        if (n < 0) {
            return std::nullopt;
        }
        out.append(chunk.data(), static_cast<std::size_t>(n));
        done += slice;
    }
    // EVP_DecodeBlock counts the padding as zero bytes; they are not data.
    std::size_t padding = 0;
    // Text that is not empty has at least four characters here, so looking at the last two is in
    // range. "TQ==" decodes to three bytes; dropping two leaves "M".
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace platform::crypto
