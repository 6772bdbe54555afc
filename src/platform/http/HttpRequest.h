#pragma once
// One HTTP request as a value: what to send and where the reply goes. Built on
// the calling thread and copied into the client's worker.

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

// Name and value pairs of a url-encoded form, in the order they are sent.
using HttpFormValues = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Raw header lines ("Name:Value"), sent as they are.
    std::vector<std::string> headerLines;
    // The POST body, sent byte for byte.
    std::string body;
    // When set, the reply body of a GET is written to "<saveToFile>.part" and
    // renamed onto this path once a 2xx reply has arrived whole; otherwise the
    // body is kept in memory (capped).
    std::string saveToFile;

    static HttpRequest get(std::string url);
    static HttpRequest download(std::string url, std::string file);
    static HttpRequest post(std::string url, std::string body);
    // A POST whose body is the url-encoded form of `values`.
    static HttpRequest postForm(std::string url, const HttpFormValues& values);

    // Adds the line "name:value". An empty value is sent as an empty header
    // ("name;" in libcurl's terms) rather than removing the header.
    HttpRequest& addHeader(const std::string& name, const std::string& value);
    bool isDownload() const { return !saveToFile.empty(); }
};

// Percent-encoding of everything but unreserved characters (RFC 3986).
std::string urlEncode(const std::string& text);
// "a=1&b=2" with names and values percent-encoded.
std::string encodeForm(const HttpFormValues& values);

}  // namespace platform
