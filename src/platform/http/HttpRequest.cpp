/*
 * Builds HttpRequest values and the percent-encoded text that goes into them. download starts from
 * get and postForm from post, so each adds only what sets it apart, and postForm runs its pairs
 * through encodeForm and urlEncode. Nothing is sent or checked here.
 */
#include "platform/http/HttpRequest.h"

namespace platform {

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.method = HttpMethod::Get;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::download(std::string url, std::string file) {
    HttpRequest r = get(std::move(url));
    r.saveToFile = std::move(file);
    return r;
}

HttpRequest HttpRequest::post(std::string url, std::string body) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    return r;
}

HttpRequest HttpRequest::postForm(std::string url, const HttpFormValues& values) {
    HttpRequest r = post(std::move(url), encodeForm(values));
    r.addHeader("Content-Type", "application/x-www-form-urlencoded");
    return r;
}

// Repeated names are not merged: each call appends another line.
HttpRequest& HttpRequest::addHeader(const std::string& name, const std::string& value) {
    // libcurl drops a header given as "name:" with nothing after the colon;
    // "name;" is its way to send the header with an empty value.
    headerLines.push_back(value.empty() ? name + ";" : name + ":" + value);
    return *this;
}

std::string urlEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Bytes are taken as unsigned so that c >> 4 stays within 0 to 15; a negative char would index
    // outside kHex.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // A space, 0x20, becomes "%20"; a two-byte UTF-8 character becomes two escapes.
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string encodeForm(const HttpFormValues& values) {
    std::string out;
    for (const auto& [name, value] : values) {
        // Each pair adds at least "=", so out is empty only before the first pair, even when that
        // pair is empty.
        if (!out.empty()) {
            out += '&';
        }
        out += urlEncode(name);
        out += '=';
        out += urlEncode(value);
    }
    return out;
}

}  // namespace platform
