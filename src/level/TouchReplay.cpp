/*
 * Plays a recorded list of touches into the director. The text is checked in full before anything
 * plays, and one bad entry rejects the whole list with a message that names its index. `load`
 * reads the file under the byte limit and hands it to `parse`; `install` wraps the result in a
 * replay object that a frame-start hook advances. The replay's clock and read position move
 * forward together, so the touches have to be in time order before the object is built, which
 * `parse` sees to.
 */
#include "level/TouchReplay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Common.h"
#include "platform/Director.h"

namespace {

std::optional<platform::TouchPhase> phaseOf(const std::string& name) {
    if (name == "began") {
        return platform::TouchPhase::Began;
    }
    if (name == "moved") {
        return platform::TouchPhase::Moved;
    }
    if (name == "ended") {
        return platform::TouchPhase::Ended;
    }
    if (name == "cancelled") {
        return platform::TouchPhase::Cancelled;
    }
    return std::nullopt;
}

// The type test has to come first: `get<double>` throws on a value that is not a number.
bool finiteNumber(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

}  // namespace

std::optional<std::vector<TouchReplay::Touch>> TouchReplay::parse(const std::string& text,
                                                                  std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "the replay is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is caught by the next test.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        error = "the replay is not a JSON list";
        return std::nullopt;
    }
    if (list.size() > kMaxTouches) {
        error = "the replay has more than " + std::to_string(kMaxTouches) + " touches";
        return std::nullopt;
    }
    std::vector<Touch> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        const std::string where = "touch " + std::to_string(i) + ": ";
        // The keys are tested before they are read because `e` is const, and `[]` on a const JSON
        // object has no defined result for a missing key.
        if (!e.is_object() || !e.contains("t") || !e.contains("phase") || !e.contains("x") ||
            !e.contains("y")) {
            error = where + "needs \"t\", \"phase\", \"x\" and \"y\"";
            return std::nullopt;
        }
        if (!finiteNumber(e["t"]) || !finiteNumber(e["x"]) || !finiteNumber(e["y"]) ||
            e["t"].get<double>() < 0) {
            error = where + "\"t\" (0 or more), \"x\" and \"y\" must be numbers";
            return std::nullopt;
        }
        // A phase that is not a string and an unknown phase name both end as nullopt, so one
        // message serves the two cases.
        std::optional<platform::TouchPhase> phase =
            e["phase"].is_string() ? phaseOf(e["phase"].get<std::string>()) : std::nullopt;
        if (!phase) {
            error = where + "\"phase\" is one of began, moved, ended, cancelled";
            return std::nullopt;
        }
        out.push_back({e["t"].get<double>(), *phase, e["x"].get<double>(), e["y"].get<double>()});
    }
    // Stability matters for a tap written with "began" and "ended" at the same t, say 0.5: a plain
    // sort could put the release before the press.
    std::stable_sort(out.begin(), out.end(),
                     [](const Touch& a, const Touch& b) { return a.t < b.t; });
    return out;
}

std::optional<std::vector<TouchReplay::Touch>> TouchReplay::load(const std::string& path,
                                                                 std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    // The final short read sets the stream's fail state yet still delivers bytes, hence the
    // `gcount` test. A file of 70000 bytes comes as 65536 and then 4464; the third read gives 0
    // and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested inside the loop, so an oversized file is given up at most one buffer past the
        // limit instead of being read whole.
        if (text.size() > kMaxBytes) {
            error = "the replay is larger than " + std::to_string(kMaxBytes) + " bytes";
            return std::nullopt;
        }
    }
    return parse(text, error);
}

TouchReplay::TouchReplay(std::vector<Touch> touches, double windowHeight)
    : touches_(std::move(touches)), height_(windowHeight) {}

// Each touch is handed out once, since `next_` never goes back. A long step can return several
// touches, a short one none.
std::vector<TouchReplay::Touch> TouchReplay::advance(double dt) {
    elapsed_ += dt;
    std::vector<Touch> due;
    // A small margin: summed 1/60 s steps fall a hair short of whole times.
    while (next_ < touches_.size() && touches_[next_].t <= elapsed_ + 1e-9) {
        Touch t = touches_[next_++];
        // Flips the axis: in a window 640 high, a touch at y 100 from the top becomes 540 from the
        // bottom.
        t.y = height_ - t.y;
        due.push_back(t);
    }
    return due;
}

bool TouchReplay::install(const std::string& path) {
    std::string error;
    auto touches = load(path, error);
    if (!touches) {
        xlog(std::string("TouchReplay: ") + error + "; no replay");
        return false;
    }
    auto& director = platform::Director::getInstance();
    // Shared, because the hook outlives this call and copies of the hook must go on using one
    // clock. The window height is read once, here, for the whole replay.
    auto replay = std::make_shared<TouchReplay>(std::move(*touches), director.getWinSize().height);
    // The first frame's step is the replay's time zero.
    auto first = std::make_shared<bool>(true);
    director.addFrameStartHook([replay, first](double dt) {
        // Dropping the first dt leaves the clock at 0 in that frame, so touches with t 0 go out at
        // once and a slow start does not skip ahead.
        const double step = *first ? 0.0 : dt;
        *first = false;
        for (const Touch& t : replay->advance(step)) {
            platform::Director::getInstance().injectTouch(t.phase, t.x, t.y);
        }
    });
    return true;
}
