#include "DesktopOptions.h"

#include <charconv>
#include <cstdlib>

namespace {

template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseWindow(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

const char* desktopUsage() {
    return "usage: hexpop [--window WxH] [--data-root DIR] [--writable-dir DIR] [--headless]\n"
           "              [--frames N] [--fixed-step] [--seed N] [--screenshot FILE]\n"
           "              [--replay FILE] [--level N] [--online|--offline]\n"
           "              [--dump-layout NAME] [--renderer auto|software|accelerated]\n"
           "              [--draw-every-frame]\n";
}

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args,
                                                  std::string& error) {
    DesktopOptions o;
    const char* env = std::getenv("SDL_VIDEODRIVER");
    if (env && std::string(env) == "dummy") {
        o.headless = true;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--online" || a == "--offline") {
            o.online = a == "--online";
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--window") {
            if (!value(v) || !parseWindow(v, o.width, o.height)) {
                error = error.empty() ? "--window takes WxH, e.g. 540x960" : error;
                return std::nullopt;
            }
        } else if (a == "--data-root") {
            if (!value(o.dataRoot)) {
                return std::nullopt;
            }
        } else if (a == "--writable-dir") {
            if (!value(o.writableDir)) {
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v) || !parseNumber(v, o.frames) || o.frames < 0) {
                error = error.empty() ? "--frames takes a whole number" : error;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!value(v) || !parseNumber(v, s)) {
                error = error.empty() ? "--seed takes a whole number" : error;
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--dump-layout") {
            if (!value(o.dumpLayout)) {
                return std::nullopt;
            }
            o.headless = true;
        } else if (a == "--replay") {
            if (!value(o.replay)) {
                return std::nullopt;
            }
        } else if (a == "--level") {
            int n = 0;
            if (!value(v) || !parseNumber(v, n) || n < 1) {
                error = error.empty() ? "--level takes a level number from 1" : error;
                return std::nullopt;
            }
            o.level = n;
        } else if (a == "--renderer") {
            std::optional<platform::RendererMode> mode;
            if (value(v)) {
                mode = platform::parseRendererMode(v);
            }
            if (!mode) {
                error = error.empty() ? "--renderer takes auto, software or accelerated" : error;
                return std::nullopt;
            }
            o.renderer = *mode;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) {
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}
