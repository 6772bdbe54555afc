#pragma once
// Timed touches played into the director, the desktop's way of driving a
// level in tests and demos ("--replay FILE"). The file is a JSON list of
// {"t": seconds, "phase": "began" | "moved" | "ended" | "cancelled",
//  "x": points, "y": points}: t counts from the replay's first frame, and
// the point is in window points as the mouse gives them (origin top-left,
// y down). With fixed frame steps a replay repeats exactly.

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/TouchDispatcher.h"

class TouchReplay {
public:
    struct Touch {
        double t = 0;
        platform::TouchPhase phase = platform::TouchPhase::Began;
        double x = 0;
        double y = 0;
    };

    // Replay files are outside data: bounded in size and in touches.
    static constexpr std::size_t kMaxBytes = 4u * 1024 * 1024;
    static constexpr std::size_t kMaxTouches = 100000;

    // The touches of a replay text, in time order (stable for equal times);
    // nothing, with `error` filled, when the text is not such a list.
    static std::optional<std::vector<Touch>> parse(const std::string& text, std::string& error);
    // The same from a file.
    static std::optional<std::vector<Touch>> load(const std::string& path, std::string& error);

    TouchReplay(std::vector<Touch> touches, double windowHeight);

    // Advances the replay's clock by dt and returns the touches now due, in
    // order, converted to the engine's points (origin bottom-left).
    std::vector<Touch> advance(double dt);
    bool finished() const { return next_ >= touches_.size(); }
    double elapsed() const { return elapsed_; }

    // Installs a replay as a frame-start hook of the director: due touches
    // are dispatched as the mouse's would be. False (logged) on a bad file.
    static bool install(const std::string& path);

private:
    std::vector<Touch> touches_;
    double height_ = 0;
    double elapsed_ = 0;
    std::size_t next_ = 0;
};
