/*
 * Looks up recorded headers and turns url-encoded text into a map, splitting it into pairs first
 * and percent-decoding each key and value afterwards.
 */
#include "servers/RecordedRequest.h"

#include <strings.h>

namespace testservers {

std::optional<std::string> RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

std::string percentDecode(const std::string& text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Applies to every caller, so a literal plus must arrive as "%2B".
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
                   hex(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, the character '/'.
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            // An incomplete or non-hex escape is kept as it stands: "5%" stays "5%".
            out += c;
        }
    }
    return out;
}

std::map<std::string, std::string> parseUrlEncoded(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            if (eq == std::string::npos) {
                out[percentDecode(pair)] = "";
            } else {
                // Only the first '=' splits, so "a=b=c" gives "a" the value "b=c"; decoding after
                // the split keeps an escaped "%26" or "%3D" inside its value.
                out[percentDecode(pair.substr(0, eq))] = percentDecode(pair.substr(eq + 1));
            }
        }
        // After the last pair this is size + 1, which ends the loop.
        start = end + 1;
    }
    return out;
}

}  // namespace testservers
