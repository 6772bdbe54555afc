#pragma once
// What the strategy server's reply to "/getlevelstracy" asks for: a package
// to install, the withdrawal of the one in use, or nothing. Only a reply that
// offers a package ("IsAvailable" true) with a valid digest, a web address
// and a safe file name leads to a download; anything malformed is ignored
// with a reason for the log.

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace PackageReply {

// Replies larger than this are not decoded.
inline constexpr std::size_t kMaxReplyBytes = 64 * 1024;

struct Install {
    std::string md5;       // 32 lower-case hex digits; names the package directory
    std::string url;       // http or https
    std::string fileName;  // the name the package file is saved under
    bool compressed = false;
    nlohmann::json stracy;  // "Stracy" as it came (null when absent)
};
struct Withdraw {};
struct Ignore {
    std::string reason;
};
using Decision = std::variant<Ignore, Withdraw, Install>;

// The reply's decoded object, or nothing when `text` is too large, not JSON or
// not an object.
std::optional<nlohmann::json> decode(const std::string& text);
// What a decoded reply asks for.
Decision decide(const nlohmann::json& reply);

// "Md5" lower-cased when it is exactly 32 hexadecimal digits.
std::optional<std::string> packageDigest(const nlohmann::json& value);
// The file name in `url`: the text after its last '/', up to the first '?'
// after that. Only letters, digits, '.', '_' and '-', at least two
// characters, not starting with '.', and not the name of a file the game
// keeps in the writable directory (the saved data).
std::optional<std::string> packageFileName(const std::string& url);
// Whether `url` is an http or https address.
bool isWebAddress(const std::string& url);

}  // namespace PackageReply
