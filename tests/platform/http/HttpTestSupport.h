#pragma once
// Shared set-up of the HTTP client tests: a loopback server, a client with
// short limits, and helpers that pump the client until something happened.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/http/HttpClient.h"
#include "servers/LoopbackHttpServer.h"

namespace httptest {

using namespace std::chrono_literals;

inline platform::HttpLimits shortLimits() {
    platform::HttpLimits limits;
    limits.connectTimeout = 1000ms;
    limits.requestTimeout = 2000ms;
    limits.lowSpeedTime = std::chrono::seconds(1);
    return limits;
}

// Pumps until done() holds or the time is up; true when done() held.
inline bool pumpUntil(platform::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = 5000ms) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        client.pump();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
}

// A port on 127.0.0.1 that is bound but not listening: connecting to it is
// refused, and no other process can take it while this object lives.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
            port_ = ntohs(addr.sin_port);
        }
    }
    ~RefusingPort() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class HttpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        dir = std::filesystem::temp_directory_path() /
              ("hexpop_http_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        client.shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Sends the request and pumps until it completes.
    platform::HttpResponse run(platform::HttpRequest request,
                               platform::HttpClient::ProgressCallback onProgress = {}) {
        std::optional<platform::HttpResponse> result;
        const auto id = client.send(
            std::move(request), [&](const platform::HttpResponse& r) { result = r; },
            std::move(onProgress));
        if (!pumpUntil(client, [&] { return result.has_value(); })) {
            ADD_FAILURE() << "no completion delivered";
            client.cancel(id);  // the callback refers to this frame
        }
        return result.value_or(platform::HttpResponse{});
    }

    // Declared before the client so the client is shut down first.
    testservers::LoopbackHttpServer server;
    platform::HttpClient client{shortLimits()};
    std::filesystem::path dir;
};

}  // namespace httptest
