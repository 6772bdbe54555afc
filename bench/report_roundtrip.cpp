// One usage report's round trip on loopback: built, posted to the log server,
// answered, and its completion delivered on the calling thread.
//
// The log server is a minimal HTTP responder in this file, so the program
// needs nothing beyond the game's libraries.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "QuietStdout.h"
#include "ReportBenchRun.h"
#include "engine/core/CommonNet.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/http/HttpClient.h"

namespace {

// Answers every request with "200 OK" and an empty body, one request a connection.
class TinyLogServer {
public:
    // Port 0 in the zeroed address lets the system choose a free port, which getsockname() then
    // reads back. On any failure port_ stays 0, and that is how the caller learns of it.
    TinyLogServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(fd_, 128) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            return;
        }
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket is listening and both fields are set. Clients that connect
        // before the first accept() wait in the backlog.
        thread_ = std::thread([this] { serve(); });
    }
    ~TinyLogServer() {
        // The order matters: the flag is set first, so that when shutdown() wakes the blocked
        // accept() the loop sees it and ends. The socket is closed after the join, so the thread
        // never uses a closed descriptor.
        stopping_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) {
            thread_.join();
        }
        ::close(fd_);
    }
    TinyLogServer(const TinyLogServer&) = delete;
    TinyLogServer& operator=(const TinyLogServer&) = delete;
    int port() const { return port_; }

private:
    void serve() {
        while (!stopping_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) {
                continue;
            }
            answer(c);
            ::close(c);
        }
    }
    // Reads the head and the announced body, then answers.
    static void answer(int c) {
        std::string in;
        char buf[4096];
        // npos means the end of the head has not been seen yet; afterwards this is the full
        // request size. With the blank line found at 150 and a Content-Length of 200, it is 150 +
        // 4 + 200 = 354 bytes.
        size_t need = std::string::npos;
        while (need == std::string::npos || in.size() < need) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) {
                return;
            }
            in.append(buf, static_cast<size_t>(n));
            const size_t head = in.find("\r\n\r\n");
            if (need == std::string::npos && head != std::string::npos) {
                size_t length = 0;
                const size_t at = in.find("Content-Length:");
                // A match beyond the head belongs to the body and is ignored; the length then
                // stays 0. The 15 skipped below are the characters of "Content-Length:".
                if (at != std::string::npos && at < head) {
                    length = std::stoul(in.substr(at + 15));
                }
                need = head + 4 + length;
            }
        }
        static const char reply[] =
            "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Written by the destroying thread and read by the serving one, hence atomic.
    std::atomic<bool> stopping_{false};
};

void BM_ReportRoundTrip(benchmark::State& state) {
    // Declared before `run`, so it is destroyed after it: the HTTP client is purged while the
    // server still answers.
    TinyLogServer server;
    if (server.port() == 0) {
        state.SkipWithError("the loopback server could not start");
        return;
    }
    ReportBenchRun run("report", "127.0.0.1:" + std::to_string(server.port()), true);
    platform::HttpClient& client = platform::HttpClient::getInstance();
    {
        QuietStdout quiet;
        UserReport::lazyInit();
        for (auto _ : state) {
            UserReport::postEvent("GameStarted");
            // One report is in flight at a time. Pumping delivers its completion on this thread,
            // and yielding gives the server thread a chance to run.
            while (client.pendingCount() != 0) {
                client.pump();
                std::this_thread::yield();
            }
        }
    }
    state.counters["cached"] = static_cast<double>(UserReport::cachedReports().size());
}
// Wall-clock time, because part of the trip is spent in other threads and in waiting, which this
// thread's CPU time would miss.
BENCHMARK(BM_ReportRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
