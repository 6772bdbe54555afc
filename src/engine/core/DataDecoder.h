#pragma once
// Decoding of data files (JSON text and MessagePack) with a cap on nesting
// depth, so a broken or hostile file is logged and rejected instead of being
// turned into a tree deep enough to exhaust the stack later on.

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace DataDecoder {

// Deepest nesting of arrays and objects that a data file may have.
inline constexpr std::size_t kMaxDepth = 256;

// The decoded value, or nothing (with a log line naming `what`) when the text
// is not valid or nests too deeply.
std::optional<nlohmann::json> decodeJson(const std::string& text, const std::string& what);
std::optional<nlohmann::json> decodeMsgpack(const std::string& bytes, const std::string& what);

}  // namespace DataDecoder
