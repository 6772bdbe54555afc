#pragma once
// The network members of Common: the fire-and-forget POST used by the reports,
// the blocking POST of the desktop tools, and the network check.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Common {

// Request headers as name and value pairs, sent in this order as "name:value".
using HeaderTable = std::vector<std::pair<std::string, std::string>>;
using PostCallback = std::function<void()>;

// Posts `data` to `url` through the shared HTTP client and returns at once.
// When a reply arrives whole, a status of 400 or more calls failCallback and
// any other status successCallback. A request that gets no whole reply (no
// connection, time-out, cut short) calls neither. Absent callbacks are skipped.
void postData(const std::string& url, const std::string& data, const HeaderTable& header,
              PostCallback successCallback, PostCallback failCallback);
// The same, and noReplyCallback runs for a request that got no whole reply,
// also at once when the client refuses the request. Lets a caller keep what
// would otherwise be lost.
void postData(const std::string& url, const std::string& data, const HeaderTable& header,
              PostCallback successCallback, PostCallback failCallback,
              PostCallback noReplyCallback);

// The same post, handing `done` the reply's HTTP status, or absent when no
// whole reply came (also at once when the client refuses the request). For
// callers that treat a refusal (4xx) apart from a server error (5xx).
using StatusCallback = std::function<void(std::optional<int> status)>;
void postDataForStatus(const std::string& url, const std::string& data, const HeaderTable& header,
                       StatusCallback done);

// Posts `data` as "text/plain" and waits for the reply, then hands the reply
// body (empty when none arrived) to `callback` unless it is empty.
void postData2(const std::string& url, const std::string& data,
               const std::function<void(const std::string&)>& callback);

// Whether the device has a network connection. On Android the bridge answers
// (absent when the call fails); elsewhere the host's own check: a network
// interface other than loopback is up. A forced answer wins on every build.
std::optional<bool> isNetworkConnect();
// Forces the answer of isNetworkConnect (--online: true, --offline: false);
// absent returns to the real check.
void setNetworkOverride(std::optional<bool> online);
// The host's check alone: a non-loopback interface is up with an address.
bool hostHasNetwork();

}  // namespace Common
