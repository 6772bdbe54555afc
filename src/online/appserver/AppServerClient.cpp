/*
 * Sends app server requests as form posts and turns each outcome into a success or a failure call.
 * postDecoded and postText both go through send, which looks up the host, writes the JSON text and
 * filters the reply through acceptedBody; they differ in what they do with an accepted body. The
 * shared state holds the host and a generation number, which a request copies when it leaves and
 * compares when its reply arrives.
 */
#include "online/appserver/AppServerClient.h"

#include <cstdint>

#include "engine/core/Common.h"
#include "engine/core/DataDecoder.h"
#include "engine/services/GameSetup.h"
#include "online/appserver/AppServerProtocol.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace AppServerClient {

namespace {

struct State {
    // True once the setting was looked up, even if nothing was found, so a missing host is not
    // looked up again for each request.
    bool hostRead = false;
    std::optional<std::string> host;
    // Bumped by resetForTesting so the outcome of older requests is dropped.
    uint64_t generation = 0;
};

State& state() {
    static State s;
    return s;
}

void fail(const FailHandler& handler) {
    if (handler) {
        handler(FAILURE);
    }
}

// The reply body of a 200, or nothing (logged) for every other outcome.
std::optional<std::string> acceptedBody(const std::string& path,
                                        const platform::HttpResponse& response) {
    // A reply that did not complete is refused whatever its status says.
    if (!response.completed()) {
        xlog("AppServer: " + path + " got no whole reply: " + response.error);
        return std::nullopt;
    }
    if (response.status != 200) {
        xlog("AppServer: " + path + " answered " + std::to_string(response.status));
        return std::nullopt;
    }
    // The limit itself is allowed: a body of 1048576 bytes passes, one of 1048577 fails.
    if (response.body.size() > AppServerProtocol::kMaxReplyBytes) {
        xlog("AppServer: " + path + " answered " + std::to_string(response.body.size()) +
             " bytes, more than a reply may hold");
        return std::nullopt;
    }
    return response.body;
}

// Sends the form and calls `done` with the accepted body, or `failed`.
void send(const std::string& path, const nlohmann::json& request,
          std::function<void(const std::string& body)> done, FailHandler failed) {
    // Without a host the failure handler runs before send returns, so callers must be ready to
    // hear of a failure inside their own call.
    const auto server = host();
    if (!server) {
        fail(failed);
        return;
    }
    const std::string url = "http://" + *server + "/" + path;
    const std::string text = AppServerProtocol::writeRequest(request);
    xlog("AppServer: " + path + " " + text);
    const uint64_t generation = state().generation;
    const auto id = platform::HttpClient::getInstance().send(
        platform::HttpRequest::postForm(url, {{"request", text}}),
        [path, generation, done = std::move(done), failed](const platform::HttpResponse& response) {
            // After a reset neither handler runs, not even the one for failures.
            if (state().generation != generation) {
                return;
            }
            if (auto body = acceptedBody(path, response)) {
                done(*body);
            } else {
                fail(failed);
            }
        });
    // An id of 0 means that the request was not taken, so the failure is reported from here.
    if (id == 0) {
        xlog("AppServer: the HTTP client refused " + path);
        fail(failed);
    }
}

}  // namespace

void postDecoded(const std::string& path, const nlohmann::json& request, ReplyCheck check,
                 DecodedHandler success, FailHandler fail) {
    send(
        path, request,
        [path, check = std::move(check), success = std::move(success),
         fail](const std::string& body) {
            auto decoded = DataDecoder::decodeJson(body, "the " + path + " reply");
            std::optional<nlohmann::json> reply;
            if (decoded) {
                // Without a check the decoded value is passed on unchanged. A body that does not
                // decode and a reply that the check refuses both leave `reply` empty and end in
                // the same failure.
                reply = check ? check(*decoded) : decoded;
            }
            if (!reply) {
                if (fail) {
                    fail(FAILURE);
                }
                return;
            }
            if (success) {
                success(*reply);
            }
        },
        fail);
}

void postText(const std::string& path, const nlohmann::json& request, TextHandler success,
              FailHandler fail) {
    send(
        path, request,
        [success = std::move(success)](const std::string& body) {
            if (success) {
                success(body);
            }
        },
        std::move(fail));
}

std::optional<std::string> host() {
    State& s = state();
    if (!s.hostRead) {
        s.hostRead = true;
        auto value = GameSetup::GetString("AppServer");
        if (value && !value->empty()) {
            s.host = *value;
        } else {
            xlog("AppServer: no \"AppServer\" setting; the app server is not asked");
        }
    }
    return s.host;
}

void resetForTesting() {
    State& s = state();
    s.hostRead = false;
    s.host.reset();
    // The number only goes up: setting it back to 0 with the other fields could let an old request
    // match again.
    ++s.generation;
}

}  // namespace AppServerClient
