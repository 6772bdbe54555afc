/*
 * Reads the bubble configuration from the source tree, parses it and keeps one shared copy for the
 * tests.
 */
#pragma once
// Shared helpers of the board tests: the shipped bubble configuration.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "board/BubbleConfig.h"

namespace boardtest {

// A file that cannot be opened gives an empty string, which the JSON parser then rejects by
// throwing.
inline std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(HEXPOP_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline nlohmann::json shippedConfigJson() {
    return nlohmann::json::parse(readSourceFile("res/data/bubbleconfig.json"));
}

inline const BubbleConfig& shippedConfig() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const BubbleConfig config(shippedConfigJson());
    return config;
}

}  // namespace boardtest
