#pragma once
// Writes a data value as a readable data text: "return {", one entry per line
// indented with one tab per level, "}". Entries are sorted by the kind of
// their value (booleans, numbers, texts, tables), then by key; list positions
// that continue the run 1, 2, 3 are written without key. Null values (and
// binary or discarded ones) are left out. A development aid.

#include <string>

#include <nlohmann/json.hpp>

std::string PrettyPrint(const nlohmann::json& table);
