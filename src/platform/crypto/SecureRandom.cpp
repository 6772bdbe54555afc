/*
 * Fills strings with random bytes from OpenSSL and turns eight of them into a fraction.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform::crypto {

std::optional<std::string> secureRandom(std::size_t n) {
    std::string out(n, '\0');
    // Zero bytes asked for gives an empty string, not null. A failure midway discards what was
    // already filled.
    for (std::size_t done = 0; done < n;) {
        const std::size_t slice = std::min<std::size_t>(INT_MAX, n - done);
        if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data() + done),
                       static_cast<int>(slice)) != 1) {
            return std::nullopt;
        }
        done += slice;
    }
    return out;
}

std::optional<double> secureRandomFraction() {
    const std::optional<std::string> bytes = secureRandom(8);
    if (!bytes) {
        return std::nullopt;
    }
    std::uint64_t bits = 0;
    for (const char c : *bytes) {
        // The cast stops a negative char from setting all the higher bits.
        bits = (bits << 8) | static_cast<unsigned char>(c);
    }
    // The top 53 bits fill a double's mantissa exactly, so 1.0 is never reached.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

}  // namespace platform::crypto
