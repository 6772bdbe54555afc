/*
 * Sends POST requests and tells whether the device is online. The callback forms of the
 * asynchronous post narrow down to one function that reports a status or its absence, and the
 * branching into success, failure and no reply is built on top of it. The blocking post stands
 * apart and holds up its caller until the transfer ends. The network check asks a forced answer
 * first, then Java on Android or the host's interface list.
 */
#include "engine/core/CommonNet.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace Common {
namespace {

// Has three states: absent means the real check decides, while true and false are both forced
// answers. The static inside the function is created on first use.
std::optional<bool>& networkOverride() {
    static std::optional<bool> forced;
    return forced;
}

// Frees the whole list on each way out of the scan, including the early return at the first match.
struct IfAddrsDeleter {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

void call(const PostCallback& cb) {
    // Calling an empty std::function throws, so absent callbacks are filtered here.
    if (cb) {
        cb();
    }
}

}  // namespace

void postData(const std::string& url, const std::string& data, const HeaderTable& header,
              PostCallback successCallback, PostCallback failCallback) {
    postData(url, data, header, std::move(successCallback), std::move(failCallback), {});
}

void postData(const std::string& url, const std::string& data, const HeaderTable& header,
              PostCallback successCallback, PostCallback failCallback,
              PostCallback noReplyCallback) {
    postDataForStatus(url, data, header,
                      [success = std::move(successCallback), fail = std::move(failCallback),
                       noReply = std::move(noReplyCallback)](std::optional<int> status) {
                          // An absent status has to be tested before it is read. 404 then goes to
                          // fail, and 302 counts as success.
                          if (!status) {
                              call(noReply);
                          } else if (*status >= 400) {
                              call(fail);
                          } else {
                              call(success);
                          }
                      });
}

void postDataForStatus(const std::string& url, const std::string& data, const HeaderTable& header,
                       StatusCallback done) {
    xlog("Common.postData: " + url + " " + data);
    platform::HttpRequest request = platform::HttpRequest::post(url, data);
    for (const auto& [name, value] : header) {
        request.addHeader(name, value);
    }
    // Captures a copy of done, because the original is needed below if the client refuses the
    // request.
    auto onComplete = [done](const platform::HttpResponse& response) {
        if (!done) {
            return;
        }
        // A transfer cut short may carry a status; only a whole reply counts.
        done(response.completed() ? std::optional<int>(response.status) : std::nullopt);
    };
    if (platform::HttpClient::getInstance().send(std::move(request), std::move(onComplete)) == 0 &&
        done) {
        // Runs before this function returns, so a caller must be ready for its callback during the
        // call itself.
        done(std::nullopt);
    }
}

void postData2(const std::string& url, const std::string& data,
               const std::function<void(const std::string&)>& callback) {
    const platform::HttpResponse response = platform::HttpClient::getInstance().postBlocking(
        url, data, {"content-type:text/plain", "content-length:" + std::to_string(data.size())});
    if (!response.completed()) {
        xlog("Common.postData2: no reply from " + url + ": " + response.error);
    }
    if (callback) {
        // Runs after a failed transfer too, so the callback cannot tell that from an empty reply.
        callback(response.body);
    }
}

std::optional<bool> isNetworkConnect() {
    // Tests whether an answer is forced, not what it is, so a forced false also returns here.
    if (networkOverride()) {
        return *networkOverride();
    }
    if (!isAndroid()) {
        return hostHasNetwork();
    }
    return callJavaFunction<bool>(kNetUtilClass, "isNetworkAvailable", {}, "()Z");
}

void setNetworkOverride(std::optional<bool> online) {
    networkOverride() = online;
}

bool hostHasNetwork() {
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0) {
        xlog("Common.isNetworkConnect: the network interfaces cannot be listed");
        return false;
    }
    const std::unique_ptr<ifaddrs, IfAddrsDeleter> list(raw);
    for (const ifaddrs* it = list.get(); it != nullptr; it = it->ifa_next) {
        // getifaddrs may list an interface without an address; the null test must precede the read
        // of sa_family.
        if (it->ifa_addr == nullptr || (it->ifa_flags & IFF_UP) == 0 ||
            (it->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const int family = it->ifa_addr->sa_family;
        // Other families, such as link-level entries, do not count: an interface that is up but
        // has no IP address is passed over.
        if (family == AF_INET || family == AF_INET6) {
            return true;
        }
    }
    return false;
}

}  // namespace Common
