// The loopback app server as a program, for trying the game by hand: it
// prints the "AppServer" value to put into a copied data root's "setup.json",
// then every request as it arrives, and serves until it is interrupted or
// terminated.
//
//   hexpop_app_server [SEED.json]
//
// SEED.json may give the server's records: {"friends": {sid: [{"sid",
// "name"}...]}, "scores": {sid: {"level": score}}, "mail": {sid: [mail...]}}.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "servers/LoopbackAppServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

void seed(testservers::LoopbackAppServer& server, const nlohmann::json& records) {
    const auto part = [&records](const char* key) {
        return records.value(key, nlohmann::json::object());
    };
    const nlohmann::json friends = part("friends"), scores = part("scores"), mail = part("mail");
    for (const auto& [sid, list] : friends.items()) {
        server.setFriends(sid, list);
    }
    for (const auto& [sid, levels] : scores.items()) {
        for (const auto& [level, score] : levels.items()) {
            server.setScore(sid, std::stoi(level), score.get<long long>());
        }
    }
    for (const auto& [sid, mails] : mail.items()) {
        for (const auto& m : mails) {
            server.addMail(sid, m);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    testservers::LoopbackAppServer server;
    if (!server.isRunning()) {
        return 1;
    }
    if (argc > 1) {
        std::ifstream in(argv[1]);
        const nlohmann::json records = nlohmann::json::parse(in, nullptr, false);
        if (!records.is_object()) {
            std::fprintf(stderr, "hexpop_app_server: %s is not a JSON object\n", argv[1]);
            return 1;
        }
        try {
            seed(server, records);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "hexpop_app_server: %s: %s\n", argv[1], e.what());
            return 1;
        }
    }
    std::printf("\"AppServer\": \"%s\"\n", server.host().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    size_t shown = 0;
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto requests = server.requests();
        for (; shown < requests.size(); ++shown) {
            std::printf("%s %s\n", requests[shown].path.c_str(),
                        requests[shown].request.dump().c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
