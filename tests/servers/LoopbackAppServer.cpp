/*
 * Answers the app server's request paths from records in memory, or in whatever way a test has set
 * for a path. Each request comes in on a thread of the HTTP server and reaches reply(), which
 * decodes and records it, picks the answer set for its path and, for a normal one, goes through
 * normalAnswer() to the friends, scores and mail. One mutex guards all these records. reply()
 * holds it while it builds the answer, so normalAnswer(), friendsMaxLevel() and rank() run under
 * it and must not lock it again.
 */
#include "servers/LoopbackAppServer.h"

#include <algorithm>
#include <thread>

namespace testservers {

namespace {

using json = nlohmann::json;

// Reads a string member without throwing: a missing key, a member of another type, or a value that
// is no object gives "". The pointer points into `object`, so it is good only while that lives
// unchanged.
const char* text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ref<const std::string&>().c_str() : "";
}

// The form each path answers when told to answer with the wrong shape.
std::string wrongShape(const std::string& path) {
    // The normal answer here is an object, so an array is the wrong form; the next two paths
    // normally answer arrays and get objects.
    if (path == "getrank") {
        return R"([{"level": 1}])";
    }
    if (path == "getfriendsmaxlevel") {
        return R"({"sid": "x", "maxlevel": 3})";
    }
    if (path == "getmail") {
        return R"({"mail": []})";
    }
    return R"({"unexpected": true})";
}

}  // namespace

LoopbackAppServer::LoopbackAppServer() {
    for (const char* path : kPaths) {
        const std::string p = path;
        // Recorded paths and the keys of answers_ have no leading slash, but the HTTP server looks
        // handlers up with it. `p` is captured by value because the handler outlives this loop.
        http_.setHandler("/" + p, [this, p](const RecordedRequest& raw) { return reply(p, raw); });
    }
}

std::string LoopbackAppServer::host() const {
    return "127.0.0.1:" + std::to_string(port());
}

void LoopbackAppServer::setAnswer(const std::string& path, AppAnswer answer,
                                  std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = {answer, delay};
}

void LoopbackAppServer::setFriends(const std::string& sid, const json& friends) {
    std::lock_guard<std::mutex> lock(mutex_);
    friends_[sid] = friends;
}

void LoopbackAppServer::setScore(const std::string& sid, int level, long long score) {
    std::lock_guard<std::mutex> lock(mutex_);
    scores_[sid][level] = score;
}

json LoopbackAppServer::addMail(const std::string& toSid, json mail) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The counter is shared with "sendmail", so generated ids run on across both ways of adding
    // mail. A mail that brings its own id does not advance it.
    if (!mail.contains("id")) {
        mail["id"] = "m" + std::to_string(nextMailId_++);
    }
    mail_[toSid].push_back(mail);
    return mail;
}

std::vector<AppRequest> LoopbackAppServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return recorded_;
}

std::vector<std::string> LoopbackAppServer::paths() const {
    std::vector<std::string> out;
    for (const AppRequest& r : requests()) {
        out.push_back(r.path);
    }
    return out;
}

void LoopbackAppServer::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    recorded_.clear();
}

bool LoopbackAppServer::waitForRequestCount(size_t count, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Polls this class's own list, not the HTTP server's: that one records a request before its
    // handler runs, so its count can be ahead of recorded_. The count is checked before the
    // deadline, so a zero timeout still succeeds when enough have arrived.
    while (requests().size() < count) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

ServerReply LoopbackAppServer::reply(const std::string& path, const RecordedRequest& raw) {
    auto field = raw.form.find("request");
    // With exceptions turned off, a parse error gives a discarded value, which becomes null below,
    // the same as a missing field.
    json request = field == raw.form.end() ? json() : json::parse(field->second, nullptr, false);
    if (request.is_discarded()) {
        request = json();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the answer is chosen, so requests that get an error or a dropped connection
    // are listed too.
    recorded_.push_back({path, request, raw});
    auto [answer, delay] = answers_.count(path)
                               ? answers_[path]
                               : std::pair{AppAnswer::Normal, std::chrono::milliseconds(0)};
    ServerReply r;
    switch (answer) {
        case AppAnswer::Status201:
            r = ServerReply::statusOnly(201);
            break;
        case AppAnswer::Status204:
            r = ServerReply::statusOnly(204);
            break;
        case AppAnswer::Status500:
            r = ServerReply::text("server error", 500);
            break;
        case AppAnswer::Dropped:
            r = ServerReply::dropped();
            break;
        case AppAnswer::NotJson:
            r = ServerReply::text("<html>not json</html>");
            break;
        case AppAnswer::WrongShape:
            r = ServerReply::json(wrongShape(path));
            break;
        // Cut runs the normal answer first, so a "putfriends" that is cut still stores its list.
        // The other special answers leave friends, scores and mail untouched.
        case AppAnswer::Cut:
        case AppAnswer::Normal: {
            json body;
            try {
                // value() throws when a member is present with the wrong type, such as a "level"
                // that is a string; that becomes the 400 below.
                body = normalAnswer(path, request.is_object() ? request : json::object());
            } catch (const json::exception& e) {
                r = ServerReply::text(std::string("bad request: ") + e.what(), 400);
                break;
            }
            // A string body is sent as bare text, ok without quotes; dump() would add them.
            r = body.is_string() ? ServerReply::text(body.get<std::string>())
                                 : ServerReply::json(body.dump());
            if (answer == AppAnswer::Cut) {
                // Long enough that half of it is still a reply cut short.
                r.body += std::string(64, ' ');
                r.truncateAfter = r.body.size() / 2;
            }
            break;
        }
    }
    // The wait itself happens in the HTTP server, after this lock is released, so a slow path does
    // not hold up the others. Records have already changed by then.
    r.delay = delay;
    return r;
}

json LoopbackAppServer::normalAnswer(const std::string& path, const json& request) {
    const std::string sid = text(request, "sid");
    if (path == "putfriends") {
        const json friends = request.value("friends", json::array());
        friends_[sid] = friends.is_array() ? friends : json::array();  // "{}": none
        return "ok";
    }
    if (path == "putlevelscore") {
        const json infos = request.value("levelinfos", json::array());
        if (infos.is_array()) {
            for (const json& info : infos) {
                if (!info.is_object()) {
                    continue;
                }
                const long long level = info.value("level", 0LL);
                // A new level starts at 0 and only a higher score replaces it: 500 followed by 300
                // stays 500. setScore(), in contrast, overwrites.
                long long& best = scores_[sid][level];
                best = std::max(best, info.value("score", 0LL));
            }
        }
        return "ok";
    }
    if (path == "getfriendsmaxlevel") {
        return friendsMaxLevel(sid);
    }
    if (path == "getrank") {
        return rank(sid, request.value("level", 0LL));
    }
    if (path == "sendmail") {
        json mail = {{"id", "m" + std::to_string(nextMailId_++)},
                     {"from", text(request, "from")},
                     {"title", text(request, "title")},
                     {"message", text(request, "message")},
                     {"type", request.value("type", 0)},
                     {"sendtime", request.value("sendtime", 0.0)}};
        mail_[text(request, "to")].push_back(std::move(mail));
        return "ok";
    }
    // getmail: each mail as its own JSON text; kept after fetching.
    json list = json::array();
    for (const json& mail : mail_[sid]) {
        list.push_back(mail.dump());
    }
    return list;
}

json LoopbackAppServer::friendsMaxLevel(const std::string& sid) const {
    json out = json::array();
    auto friends = friends_.find(sid);
    if (friends == friends_.end()) {
        return out;
    }
    for (const json& f : friends->second) {
        auto scores = scores_.find(text(f, "sid"));
        if (scores == scores_.end() || scores->second.empty()) {
            continue;
        }
        // The map is ordered by level, so the last entry is the highest level, and the score is
        // the one for that level, not the best overall. Scores {1: 900, 4: 200} give maxlevel 4
        // and score 200.
        const auto& [level, score] = *scores->second.rbegin();
        out.push_back({{"sid", text(f, "sid")}, {"maxlevel", level}, {"score", score}});
    }
    return out;
}

json LoopbackAppServer::rank(const std::string& sid, long long level) const {
    json entries = json::array();
    // Adds a player only if a score is stored for this very level; others are left out rather than
    // listed with 0.
    auto add = [&](const std::string& who, const std::string& name) {
        auto scores = scores_.find(who);
        if (scores == scores_.end()) {
            return;
        }
        auto score = scores->second.find(level);
        if (score != scores->second.end()) {
            entries.push_back({{"sid", who}, {"name", name}, {"score", score->second}});
        }
    };
    add(sid, "");
    auto friends = friends_.find(sid);
    if (friends != friends_.end()) {
        for (const json& f : friends->second) {
            add(text(f, "sid"), text(f, "name"));
        }
    }
    // Highest score first. The sort is stable, so ties keep the order of adding, the asking player
    // before friends: own 300, A 500, B 300 gives A, own, B.
    std::stable_sort(entries.begin(), entries.end(), [](const json& a, const json& b) {
        return a["score"].get<long long>() > b["score"].get<long long>();
    });
    return {{"level", level}, {"rank", entries}};
}

}  // namespace testservers
