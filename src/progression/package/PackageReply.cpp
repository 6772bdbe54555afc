#include "progression/package/PackageReply.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/DataDecoder.h"
#include "engine/store/UserDefault.h"

namespace PackageReply {
namespace {

using nlohmann::json;

constexpr std::size_t kDigestLength = 32;
constexpr std::size_t kMaxNameLength = 255;

// Files the game itself keeps in the writable directory, with their ".tmp"
// and ".bad" siblings: a package may never be saved over them.
// "SocialData.json" is the social store's file.
const std::array<std::string_view, 2> kGameFiles = {UserDefault::kFileName, "SocialData.json"};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool isGameFile(std::string_view name) {
    return std::any_of(kGameFiles.begin(), kGameFiles.end(), [&](std::string_view file) {
        return startsWithNoCase(name, file) &&
               (name.size() == file.size() || name[file.size()] == '.');
    });
}

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

// A yes-or-no member: absent reads as false; any other kind is no answer.
std::optional<bool> flag(const json& reply, const char* key) {
    auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) {
        return false;
    }
    if (!it->is_boolean()) {
        return std::nullopt;
    }
    return it->get<bool>();
}

}  // namespace

std::optional<json> decode(const std::string& text) {
    if (text.size() > kMaxReplyBytes) {
        return std::nullopt;
    }
    auto reply = DataDecoder::decodeJson(text, "the level package reply");
    if (!reply || !reply->is_object()) {
        return std::nullopt;
    }
    return reply;
}

Decision decide(const json& reply) {
    const auto available = flag(reply, "IsAvailable");
    if (!available) {
        return Ignore{"\"IsAvailable\" is not a yes-or-no"};
    }
    const auto md5 = reply.find("Md5");
    const bool hasMd5 = md5 != reply.end() && !md5->is_null();
    if (!*available) {
        if (hasMd5) {
            return Withdraw{};
        }
        return Ignore{"no package offered"};
    }
    if (!hasMd5) {
        return Ignore{"a package without \"Md5\" cannot name its directory"};
    }
    Install install;
    const auto digest = packageDigest(*md5);
    if (!digest) {
        return Ignore{"\"Md5\" is not 32 hexadecimal digits: " + md5->dump()};
    }
    install.md5 = *digest;
    const auto url = reply.find("Url");
    if (url == reply.end() || !url->is_string()) {
        return Ignore{"no \"Url\" to fetch the package from"};
    }
    install.url = url->get<std::string>();
    if (!isWebAddress(install.url)) {
        return Ignore{"\"Url\" is not an http or https address: " + install.url};
    }
    const auto name = packageFileName(install.url);
    if (!name) {
        return Ignore{"\"Url\" does not end in a usable file name: " + install.url};
    }
    if (*name == install.md5) {
        return Ignore{"the package file would take its directory's name: " + *name};
    }
    install.fileName = *name;
    const auto compressed = flag(reply, "Compressed");
    if (!compressed) {
        return Ignore{"\"Compressed\" is not a yes-or-no"};
    }
    install.compressed = *compressed;
    install.stracy = reply.value("Stracy", json());
    return install;
}

std::optional<std::string> packageDigest(const json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    std::string text = value.get<std::string>();
    if (text.size() != kDigestLength || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return text;
}

std::optional<std::string> packageFileName(const std::string& url) {
    const size_t slash = url.rfind('/');
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    const size_t start = slash + 1;
    const size_t query = url.find('?', start);
    std::string name =
        url.substr(start, query == std::string::npos ? std::string::npos : query - start);
    if (name.size() < 2 || name.size() > kMaxNameLength || name.front() == '.' ||
        !std::all_of(name.begin(), name.end(), isNameCharacter) || isGameFile(name)) {
        return std::nullopt;
    }
    return name;
}

bool isWebAddress(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

}  // namespace PackageReply
