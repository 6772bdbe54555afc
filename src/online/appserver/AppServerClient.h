#pragma once
// Posts the app server's requests and hands their outcome back on the main
// thread. The URL is "http://" + the setting "AppServer" + "/" + the path; the
// body is a form with the one field "request" holding the request's JSON text.
// No time-out of the game's own: the HTTP client's applies.
//
// Only a whole reply with status 200 succeeds (201 and 204 fail too). Every
// failure is the single value -1: no connection, a reply cut short, another
// status, a body over the cap, and for the decoded kinds a body that does not
// decode or fails the reply's check. Nothing is retried or kept for later.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace AppServerClient {

inline constexpr int FAILURE = -1;

using DecodedHandler = std::function<void(const nlohmann::json& reply)>;
using TextHandler = std::function<void(const std::string& reply)>;
using FailHandler = std::function<void(int code)>;
// Accepts a decoded reply in the form the game uses, or refuses it (nothing).
using ReplyCheck = std::function<std::optional<nlohmann::json>(const nlohmann::json&)>;

// A request whose reply is decoded as JSON and passed through `check`.
void postDecoded(const std::string& path, const nlohmann::json& request, ReplyCheck check,
                 DecodedHandler success, FailHandler fail);
// A request whose reply text is handed over as it came.
void postText(const std::string& path, const nlohmann::json& request, TextHandler success,
              FailHandler fail);

// The host, read from the settings on the first request and kept; nothing
// when the setting is missing or empty (logged once; every request then fails).
std::optional<std::string> host();

// Tests: forget the host read, and drop the outcome of requests in flight.
void resetForTesting();

}  // namespace AppServerClient
