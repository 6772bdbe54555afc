#pragma once
// A loopback app server for tests and desktop trials: the six request paths
// of the game's app server on a LoopbackHttpServer. Each request is a form
// post whose one field "request" holds a JSON object; every request is
// recorded with that object decoded.
//
// By default it answers as a real server would: it keeps the friends lists,
// level scores and mail it was given, and answers "getfriendsmaxlevel",
// "getrank" and "getmail" from them ("putfriends", "putlevelscore" and
// "sendmail" answer "ok"). Each path can instead be told to answer another
// way: another status, a dropped connection, a cut reply, a body that is not
// JSON, JSON of the wrong shape, or the normal answer after a delay.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "servers/LoopbackHttpServer.h"

namespace testservers {

struct AppRequest {
    std::string path;        // without the leading '/', e.g. "putfriends"
    nlohmann::json request;  // the decoded "request" field; null when it did not decode
    RecordedRequest raw;
};

enum class AppAnswer {
    Normal,
    Status201,
    Status204,
    Status500,
    Dropped,     // the connection closed without a reply
    Cut,         // the reply announced whole and sent half
    NotJson,     // status 200 with a body that is not JSON
    WrongShape,  // status 200 with JSON of another form than the path's
};

class LoopbackAppServer {
public:
    static constexpr const char* kPaths[] = {"putfriends",         "putlevelscore", "getrank",
                                             "getfriendsmaxlevel", "sendmail",      "getmail"};

    LoopbackAppServer();
    LoopbackAppServer(const LoopbackAppServer&) = delete;
    LoopbackAppServer& operator=(const LoopbackAppServer&) = delete;

    bool isRunning() const { return http_.isRunning(); }
    int port() const { return http_.port(); }
    // "127.0.0.1:<port>", the form of the "AppServer" setting.
    std::string host() const;

    // How `path` answers from now on; `delay` is waited before answering.
    void setAnswer(const std::string& path, AppAnswer answer,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(0));

    // The server's own records, as if earlier requests had set them.
    void setFriends(const std::string& sid, const nlohmann::json& friends);
    void setScore(const std::string& sid, int level, long long score);
    // A mail for `toSid`; an "id" is given when the mail has none. Returns it.
    nlohmann::json addMail(const std::string& toSid, nlohmann::json mail);

    // Every request so far, in arrival order; the paths alone.
    std::vector<AppRequest> requests() const;
    std::vector<std::string> paths() const;
    void clearRequests();
    // Waits until `count` requests arrived.
    bool waitForRequestCount(
        size_t count, std::chrono::milliseconds timeout = LoopbackHttpServer::kDefaultWait) const;

    LoopbackHttpServer& http() { return http_; }

private:
    ServerReply reply(const std::string& path, const RecordedRequest& raw);
    nlohmann::json normalAnswer(const std::string& path, const nlohmann::json& request);
    nlohmann::json friendsMaxLevel(const std::string& sid) const;
    nlohmann::json rank(const std::string& sid, long long level) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::pair<AppAnswer, std::chrono::milliseconds>> answers_;
    std::map<std::string, nlohmann::json> friends_;
    std::map<std::string, std::map<long long, long long>> scores_;
    std::map<std::string, std::vector<nlohmann::json>> mail_;
    int nextMailId_ = 1;
    std::vector<AppRequest> recorded_;
    // Last, so it stops serving before the records above go.
    LoopbackHttpServer http_;
};

}  // namespace testservers
