#pragma once
// Typed reads of layout record values. Records come from data files, so every
// reader checks the value's type and answers "absent" for a missing key or a
// value of the wrong kind instead of throwing.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Geometry.h"

namespace LayoutRecord {

// The value under `key`, or null when the record is no object or lacks it.
const nlohmann::json& field(const nlohmann::json& record, const char* key);

// A number (integers and floats; not booleans), finite only.
std::optional<double> number(const nlohmann::json& value);
std::optional<double> number(const nlohmann::json& record, const char* key);
std::optional<std::string> text(const nlohmann::json& value);
std::optional<std::string> text(const nlohmann::json& record, const char* key);
// A yes-or-no: a boolean, or a number (non-zero is yes). Absent otherwise.
std::optional<bool> flag(const nlohmann::json& value);
// Absent reads as false.
bool isTrue(const nlohmann::json& record, const char* key);

// Record ids are numbers or texts; both become one key text ("12" for 12 and
// for "12"), so a parent given as a number finds a record whose id is text.
std::optional<std::string> idKey(const nlohmann::json& value);
std::optional<std::string> idKey(const nlohmann::json& record, const char* key);

// 0xRRGGBB: red from bits 16 to 23, green 8 to 15, blue 0 to 7.
platform::Color3B colorFromInt(long long rgb);
std::optional<platform::Color3B> color(const nlohmann::json& value);

}  // namespace LayoutRecord
