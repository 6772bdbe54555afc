/*
 * Reads typed values from JSON records and answers absence instead of throwing on a wrong type.
 * The keyed overloads fetch a value with field() and hand it to the overload that takes a value,
 * so a missing key, an explicit null and a record that is no object all end the same way.
 */
#include "engine/layout/LayoutRecord.h"

#include <cmath>

namespace LayoutRecord {

namespace {
// Lives for the whole program, so field() can return a reference to it.
const nlohmann::json kNull;
}

const nlohmann::json& field(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) {
        return kNull;
    }
    auto it = record.find(key);
    // The reference points into the record, so it must not outlive it.
    return it == record.end() ? kNull : *it;
}

std::optional<double> number(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

std::optional<double> number(const nlohmann::json& record, const char* key) {
    return number(field(record, key));
}

std::optional<std::string> text(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<std::string> text(const nlohmann::json& record, const char* key) {
    return text(field(record, key));
}

std::optional<bool> flag(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (auto n = number(value)) {
        return *n != 0;
    }
    return std::nullopt;
}

bool isTrue(const nlohmann::json& record, const char* key) {
    return flag(field(record, key)).value_or(false);
}

std::optional<std::string> idKey(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        // Integers are written directly, since a detour through double would round ids beyond
        // 2^53.
        return value.dump();
    }
    if (auto n = number(value)) {
        // An integral float (12.0) names the same record as 12.
        if (std::floor(*n) == *n && std::fabs(*n) < 1e15) {
            // 12.0 becomes "12", while 12.5 keeps its fraction through dump(). The 1e15 bound
            // keeps the cast in range.
            return std::to_string(static_cast<long long>(*n));
        }
        return value.dump();
    }
    return std::nullopt;
}

std::optional<std::string> idKey(const nlohmann::json& record, const char* key) {
    return idKey(field(record, key));
}

platform::Color3B colorFromInt(long long rgb) {
    return platform::Color3B{static_cast<uint8_t>((rgb >> 16) & 0xff),
                             static_cast<uint8_t>((rgb >> 8) & 0xff),
                             static_cast<uint8_t>(rgb & 0xff)};
}

std::optional<platform::Color3B> color(const nlohmann::json& value) {
    auto n = number(value);
    // The range is tested before the cast. 0xFF8000 passes and gives red 255, green 128, blue 0.
    if (!n || *n < 0 || *n > 0xffffff) {
        return std::nullopt;
    }
    return colorFromInt(static_cast<long long>(*n));
}

}  // namespace LayoutRecord
