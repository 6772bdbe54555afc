/*
 * Runs an httplib server on a free loopback port in a thread of its own, records what arrives and
 * answers it by exact path. Each request goes through Impl::serve(), which stores it, wakes the
 * waiting callers, runs the path's handler or takes the default reply, and passes the result to
 * Impl::answer(). One mutex guards the recorded requests, the handlers, the default reply and the
 * stopping flag. Its condition variable has two uses: callers wait on it for requests, and delayed
 * replies wait on it so that stop() can cut them short.
 */
#include "servers/LoopbackHttpServer.h"

// The packaged library is built with these; the header must agree with it.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace testservers {
namespace {

int portOf(const sockaddr_storage& addr) {
    if (addr.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(addr).sin_port);
    }
    if (addr.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(addr).sin6_port);
    }
    // Other socket families, such as Unix sockets, have no port; -1 matches no real one.
    return -1;
}

// httplib does not hand the connection to a handler. Both ends of a loopback
// connection live in this process, so the server's end is the socket whose
// local port is the server's and whose peer port is the client's.
bool shutDownConnection(int localPort, int remotePort) {
    std::error_code ec;
    // Lists this process's open descriptors through Linux's /proc. If the directory cannot be
    // opened, the error code keeps the constructor from throwing, the loop does not run and the
    // result is false.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_storage local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        // Files and pipes fail the first call, and listening sockets, having no peer, fail the
        // second; both are passed over.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0) {
            continue;
        }
        // With the server on port 40000 and a client on 51000, the client's socket has local 51000
        // and peer 40000, and the server's the reverse. Comparing both ports in this order picks
        // the server's end.
        if (portOf(local) == localPort && portOf(peer) == remotePort) {
            // shutdown() ends the connection but leaves the descriptor open, since httplib still
            // owns it and closes it later. Closing it here could let its number be reused in
            // between.
            return ::shutdown(fd, SHUT_RDWR) == 0;
        }
    }
    return false;
}

// Headers httplib adds on its own side; the client did not send them.
bool isServerSideHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
           name == "LOCAL_PORT";
}

RecordedRequest record(const httplib::Request& req, std::string body) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    r.body = std::move(body);
    for (const auto& [name, value] : req.headers) {
        if (!isServerSideHeader(name)) {
            r.headers.emplace_back(name, value);
        }
    }
    // req.path comes without the query, so the query is taken from the raw target: "/a?x=1" is
    // recorded with path "/a" and x=1 in the query.
    const size_t q = req.target.find('?');
    if (q != std::string::npos) {
        r.query = parseUrlEncoded(req.target.substr(q + 1));
    }
    const auto type = r.header("Content-Type");
    // Compares only the start, so a type followed by "; charset=utf-8" still counts as a form.
    if (type && type->rfind("application/x-www-form-urlencoded", 0) == 0) {
        r.form = parseUrlEncoded(r.body);
    }
    return r;
}

// httplib listens with a backlog of 5; a test that fires a burst of
// requests would see connects dropped and retried a second later.
class WideBacklogServer : public httplib::Server {
public:
    // Calling listen() again on a listening socket changes its backlog. The socket must exist
    // already, so this comes after bind_to_any_port().
    void widenBacklog() { ::listen(svr_sock_, 128); }
};

}  // namespace

struct LoopbackHttpServer::Impl {
    WideBacklogServer server;
    std::thread thread;
    int port = -1;
    // Atomic because isRunning() reads it without the mutex.
    std::atomic<bool> running{false};

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    std::vector<RecordedRequest> recorded;
    std::map<std::string, Handler> handlers;
    ServerReply defaultReply = ServerReply::text("not found", 404);

    void serve(const httplib::Request& req, httplib::Response& res, std::string body);
    void answer(const httplib::Request& req, httplib::Response& res, const ServerReply& reply);
};

void LoopbackHttpServer::Impl::serve(const httplib::Request& req, httplib::Response& res,
                                     std::string body) {
    RecordedRequest r = record(req, std::move(body));
    // The handler is copied out and called after the lock is released, so it may itself use
    // setReply() or requests() without deadlock, and a slow one does not block other requests.
    Handler handler;
    ServerReply fallback;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = handlers.find(r.path);
        if (it != handlers.end()) {
            handler = it->second;
        } else {
            fallback = defaultReply;
        }
        // Stored before the handler runs, so a caller woken by waitForRequest() may go on before
        // the client has its answer.
        recorded.push_back(r);
    }
    changed.notify_all();

    const ServerReply reply = handler ? handler(r) : fallback;
    if (reply.delay.count() > 0) {
        std::unique_lock<std::mutex> lock(mutex);
        // True means stop() was called during the delay: the connection is ended without an
        // answer, so that stop() need not sit out the rest. False means the delay ran its full
        // time. New requests also wake this wait, but the predicate sends it back to sleep.
        if (changed.wait_for(lock, reply.delay, [this] { return stopping; })) {
            lock.unlock();
            shutDownConnection(req.local_port, req.remote_port);
            return;
        }
    }
    answer(req, res, reply);
}

void LoopbackHttpServer::Impl::answer(const httplib::Request& req, httplib::Response& res,
                                      const ServerReply& reply) {
    if (reply.drop) {
        if (!shutDownConnection(req.local_port, req.remote_port)) {
            std::fprintf(stderr, "LoopbackHttpServer: connection to drop not found\n");
        }
        // Whatever httplib writes next goes nowhere.
        return;
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        res.set_header(name, value);
    }
    if (reply.truncateAfter) {
        const size_t sent = std::min(*reply.truncateAfter, reply.body.size());
        // httplib calls the provider after this function has returned, when `reply` may be gone,
        // so the lambda keeps its own copy.
        const std::string body = reply.body;
        // Announces the full length but delivers only `sent` bytes. For a body of 100 cut after
        // 40, the first call writes 40 and the second, at offset 40, returns false. A cut at or
        // past the end sends the body whole.
        res.set_content_provider(body.size(), reply.contentType,
                                 [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < sent) {
                                         sink.write(body.data() + offset, sent - offset);
                                         return true;
                                     }
                                     return false;  // httplib closes the connection
                                 });
        return;
    }
    res.set_content(reply.body, reply.contentType);
}

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    // A client that gives up leaves a closed socket behind; writing the late
    // answer to it must not kill the test.
    ::signal(SIGPIPE, SIG_IGN);

    auto& s = impl_->server;
    // One request a connection: no idle keep-alive thread delays stop().
    s.set_keep_alive_max_count(1);
    s.set_read_timeout(2, 0);
    s.set_write_timeout(2, 0);
    s.set_payload_max_length(64 * 1024 * 1024);
    // The lambdas keep this plain pointer; it stays good because the destructor calls stop(),
    // which joins the server thread before Impl goes.
    Impl* impl = impl_.get();
    auto serve = [impl](const httplib::Request& req, httplib::Response& res) {
        impl->serve(req, res, req.body);
    };
    // Bodies are read through a content reader: httplib refuses url-encoded
    // bodies over 8 KiB (413) when it reads them itself.
    auto serveWithBody = [impl](const httplib::Request& req, httplib::Response& res,
                                const httplib::ContentReader& reader) {
        std::string body;
        // The reader hands over the body in pieces; returning true asks for the next one.
        reader([&](const char* data, size_t n) {
            body.append(data, n);
            return true;
        });
        impl->serve(req, res, std::move(body));
    };
    // The patterns match every path and the real lookup is in serve(), so handlers can be added or
    // replaced while the server runs.
    s.Get(".*", serve);
    s.Post(".*", serveWithBody);
    s.Put(".*", serveWithBody);
    s.Patch(".*", serveWithBody);
    s.Delete(".*", serveWithBody);
    s.Options(".*", serve);

    impl_->port = s.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) {
        std::fprintf(stderr, "LoopbackHttpServer: cannot bind to 127.0.0.1\n");
        // No thread has been started here, so isRunning() stays false and stop() has nothing to
        // join.
        return;
    }
    s.widenBacklog();
    impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // stop() only works once the accept loop runs; wait for it (bounded).
    for (int i = 0; i < 2000 && !s.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl_->running = s.is_running();
    if (!impl_->running) {
        std::fprintf(stderr, "LoopbackHttpServer: the server did not start\n");
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

bool LoopbackHttpServer::isRunning() const {
    return impl_->running;
}
int LoopbackHttpServer::port() const {
    return impl_->port;
}

std::string LoopbackHttpServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return baseUrl() + path;
}

void LoopbackHttpServer::setReply(const std::string& path, ServerReply reply) {
    // A fixed reply is stored as a handler, so for one path the later of setReply() and
    // setHandler() wins.
    setHandler(path, [reply](const RecordedRequest&) { return reply; });
}

void LoopbackHttpServer::setHandler(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

void LoopbackHttpServer::setDefaultReply(ServerReply reply) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->defaultReply = std::move(reply);
}

std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->recorded;
}

size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->recorded.size();
}

void LoopbackHttpServer::clearRequests() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->recorded.clear();
}

bool LoopbackHttpServer::waitForRequestCount(size_t count,
                                             std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    // Returns at once if enough requests are already recorded. The count starts again from zero
    // after clearRequests().
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->recorded.size() >= count; });
}

std::optional<RecordedRequest> LoopbackHttpServer::waitForRequest(
    const std::string& path, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    std::optional<RecordedRequest> found;
    // Searches from the oldest request, so one that arrived before the call counts too, and
    // repeated calls give the same one until clearRequests(). After a timeout `found` is still
    // empty.
    impl_->changed.wait_for(lock, timeout, [&] {
        for (const RecordedRequest& r : impl_->recorded) {
            if (r.path == path) {
                found = r;
                return true;
            }
        }
        return false;
    });
    return found;
}

void LoopbackHttpServer::stop() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Makes a second call do nothing, as when the destructor runs after an explicit stop().
        if (impl_->stopping) {
            return;
        }
        // Set under the mutex so that a delayed reply about to wait cannot miss it. The flag and
        // the wake-up come before the join, which would otherwise last until the longest delay had
        // passed.
        impl_->stopping = true;
    }
    impl_->changed.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) {
        impl_->thread.join();
    }
    impl_->running = false;
}

}  // namespace testservers
