#pragma once
// Random bytes from OpenSSL's cryptographically secure generator.

#include <cstddef>
#include <optional>
#include <string>

namespace platform::crypto {

// n random bytes; null when the generator cannot deliver (not seeded).
std::optional<std::string> secureRandom(std::size_t n);

// A random fraction in [0, 1) with 53 random bits; null as above.
std::optional<double> secureRandomFraction();

}  // namespace platform::crypto
