#pragma once
// The advertising decisions as one value: the configuration that the strategy
// server sends ("/getadconf") with its defaults, the per-scene times of the
// full-screen advertisements, and the rules that read them. AdUtil (the live
// decisions) and PageAdUtil (the spare copy) each keep one; they differ only
// in how they send the request. Nothing here is saved.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/http/HttpResponse.h"

class AdDecisions {
public:
    struct SceneRecord {
        double lastPlayTime = 0;  // when a full-screen advertisement was last requested
    };

    struct State {
        bool fullScreenShow = true;
        bool fullScreenShowWhenFirstEnter = true;  // kept; no decision depends on it
        int fullScreenShowAtLevel = 1;
        double fullScreenInterval = 25;  // seconds, strictly more must have passed
        bool bannerShow = true;
        int bannerShowAtLevel = 1;
        bool exitAdShow = true;
        std::map<std::string, SceneRecord> SceneShowInfo;
        double lastRequestTime = 0;
    };

    // `owner` begins every log line ("AdUtil", "PageAdUtil").
    explicit AdDecisions(std::string owner);

    const State& state() const { return state_; }

    // A configuration request about to go out.
    struct Request {
        std::string url;          // "http://<StracyServer>/getadconf"
        nlohmann::json body;      // the JSON object to send
        uint64_t generation = 0;  // handed back with the reply
    };

    // The request to send now, or absent: without a network connection,
    // within a minute of the last request, or without the setting
    // "StracyServer" (logged). Past the first two tests now becomes the last
    // request's time, so a failing server is asked at most once a minute too.
    // The body holds the report identity ("uuid", "appid"), the app's
    // "version" and "newuser" (level 1 open and never completed).
    std::optional<Request> beginRequest();
    // Applies the body of a completed reply of status 200 to a request of
    // `generation`; any other reply, or one to a request made before the
    // last reset, changes nothing.
    void applyReply(uint64_t generation, const platform::HttpResponse& response);

    // Applies a configuration reply's body; false (logged) when it is not a
    // JSON object. Members of the wrong type are skipped with a log line.
    bool applyConfiguration(const std::string& body);

    // Shows a full-screen advertisement for `scenename` when allowed, its gate
    // level is unlocked and more than the interval has passed for that scene.
    void showFullScreenAD(const std::string& scenename);
    // Shows the banner when `show`, the banner is allowed and its gate level
    // is unlocked; hides it otherwise.
    void showBannerAD(bool show);
    // The exit advertisement of the start scene, when allowed.
    void showExitAd();
    // The banner's height in points, or 0 when no banner shows.
    double getADHeight() const;

    // Tests: the defaults again, and the clock that gives "now".
    void reset();
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

private:
    double now() const;
    void log(const std::string& text) const;
    void showFullScreen(const std::string& scenename) const;

    std::string owner_;
    State state_;
    std::function<double()> clock_;
    uint64_t generation_ = 0;
    // Said once: with no server the request is refused every minute.
    bool noServerLogged_ = false;
};
