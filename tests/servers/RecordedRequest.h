#pragma once
// What a loopback test server saw of one request.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testservers {

struct RecordedRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // without the query
    std::string body;
    // Every header the client sent, ordered by name (case-insensitively).
    std::vector<std::pair<std::string, std::string>> headers;
    std::map<std::string, std::string> query;
    // The parsed body when it is url-encoded ("a=1&b=2"), else empty.
    std::map<std::string, std::string> form;

    // First value of the header `name` (case-insensitive), if present.
    std::optional<std::string> header(const std::string& name) const;
    bool hasHeader(const std::string& name) const { return header(name).has_value(); }
};

// "a=1&b=x%20y" into its pairs, '+' read as a space. A later duplicate wins.
std::map<std::string, std::string> parseUrlEncoded(const std::string& text);
std::string percentDecode(const std::string& text);

}  // namespace testservers
