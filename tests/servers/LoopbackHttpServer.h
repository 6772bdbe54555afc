#pragma once
// A real HTTP server on 127.0.0.1 for tests: started on a free port by its
// constructor, served from its own threads, stopped by its destructor. It
// records every request and answers each path as the test told it (unknown
// paths get 404).

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "servers/RecordedRequest.h"
#include "servers/ServerReply.h"

namespace testservers {

class LoopbackHttpServer {
public:
    using Handler = std::function<ServerReply(const RecordedRequest&)>;
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // False when the server could not bind or start (the test should fail).
    bool isRunning() const;
    int port() const;
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    // baseUrl() + path; path starts with '/'.
    std::string url(const std::string& path) const;

    // The same reply for every request to `path` (any method).
    void setReply(const std::string& path, ServerReply reply);
    // A reply computed per request, called on a server thread.
    void setHandler(const std::string& path, Handler handler);
    // The reply for paths without one; 404 by default.
    void setDefaultReply(ServerReply reply);

    // Every request recorded so far, in arrival order.
    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    void clearRequests();

    // Waits until at least `count` requests were recorded.
    bool waitForRequestCount(size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
    // Waits for the first request to `path` and returns it.
    std::optional<RecordedRequest> waitForRequest(
        const std::string& path, std::chrono::milliseconds timeout = kDefaultWait) const;

    // Stops serving; pending delays end at once. The destructor calls it.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testservers
