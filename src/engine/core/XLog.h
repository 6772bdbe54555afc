#pragma once
// Levelled logger. Each printed line is the current UTC time as
// year-month-day hour:minute:second (numbers without leading zeros), then the
// logged values, all separated by tabs. Only the timing aid (Profiler) logs
// through it; every other diagnostic is a plain line that begins with the
// place that prints it (xlog).

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

class XLog {
public:
    static constexpr int NOTSET = 0;
    static constexpr int DEBUG = 10;
    static constexpr int INFO = 20;
    static constexpr int WARN = 30;
    static constexpr int ERROR = 40;
    static constexpr int FATAL = 50;

    // The lowest level that is printed.
    static inline int level = DEBUG;

    template <class... V>
    static void log(int lvl, const V&... values) {
        if (lvl < level) {
            return;
        }
        std::string line = formatTime(now());
        ((line += '\t', line += text(values)), ...);
        write(line);
    }
    template <class... V>
    static void debug(const V&... values) {
        log(DEBUG, values...);
    }
    template <class... V>
    static void info(const V&... values) {
        log(INFO, values...);
    }
    template <class... V>
    static void warn(const V&... values) {
        log(WARN, values...);
    }
    template <class... V>
    static void error(const V&... values) {
        log(ERROR, values...);
    }
    template <class... V>
    static void fatal(const V&... values) {
        log(FATAL, values...);
    }

    // "2024-3-5 7:8:9" for 5 March 2024 07:08:09 UTC.
    static std::string formatTime(double epochSeconds);

    // The one log sink of the game (platform::setLogSink: every printed line
    // goes there, not only XLog's; stdout when empty) and where the time comes
    // from (the wall clock when empty); tests replace both.
    using Sink = std::function<void(const std::string& line)>;
    static void setSink(Sink sink);
    static void setClock(std::function<double()> clock);

private:
    template <class T>
    static std::string text(const T& v) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            return v ? "true" : "false";
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (std::is_same_v<V, nlohmann::json>) {
            return v.is_string() ? v.template get<std::string>() : v.dump();
        } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
            return "nil";
        } else {
            std::ostringstream out;
            out << v;
            return out.str();
        }
    }
    static double now();
    static void write(const std::string& line);
};
