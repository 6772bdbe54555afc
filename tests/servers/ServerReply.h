#pragma once
// How a loopback test server answers a request.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testservers {

struct ServerReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // Waited before answering (cut short when the server stops).
    std::chrono::milliseconds delay{0};
    // Close the connection without sending anything.
    bool drop = false;
    // Announce the whole body but send only this many bytes, then close.
    std::optional<size_t> truncateAfter;

    static ServerReply text(std::string body, int status = 200) {
        ServerReply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static ServerReply json(std::string body, int status = 200) {
        ServerReply r = text(std::move(body), status);
        r.contentType = "application/json";
        return r;
    }
    static ServerReply file(std::string bytes) {
        ServerReply r = text(std::move(bytes));
        r.contentType = "application/octet-stream";
        return r;
    }
    static ServerReply statusOnly(int status) { return text("", status); }
    static ServerReply dropped() {
        ServerReply r;
        r.drop = true;
        return r;
    }
    static ServerReply delayed(std::chrono::milliseconds delay, ServerReply reply) {
        reply.delay = delay;
        return reply;
    }
    static ServerReply delayed(std::chrono::milliseconds delay) { return delayed(delay, text("")); }
};

}  // namespace testservers
