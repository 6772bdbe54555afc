#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fontgen {

// Writes straight 0xAARRGGBB pixels as a PNG file (through cairo).
bool writePagePng(const std::vector<std::uint32_t>& pixels, int width, int height,
                  const std::filesystem::path& file, std::string& error);

}  // namespace fontgen
