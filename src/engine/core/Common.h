#pragma once
// The engine layer's utility hub: lazily read data files, file operations,
// small list and text helpers, time and delayed calls. Geometry and node
// placement are in CommonGeometry.h, included here so one include serves.
//
// A few helpers are plain global functions (defaultValue, AnIndexOf,
// tableMaxMin, typeof, the dump* helpers, xlog) because the game calls them
// without the module name.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Geometry.h"
#include "platform/Scheduler.h"

// A module that reads one data file on first use: `isLoad` is set once a load
// was started, `content` holds the decoded file (absent when it could not be
// read or decoded).
struct DataModule {
    bool isLoad = false;
    std::optional<nlohmann::json> content;
};

namespace Common {

// --- data files ---

// Reads and decodes `filename` (JSON, through the search paths) into the
// module's content the first time only. A missing or undecodable file leaves
// the content absent with a log line and is not tried again.
void lazyInitJson(DataModule& module, const std::string& filename);
// The same for a file-system path taken as it is, not through the search paths.
void lazyInitJsonFromPath(DataModule& module, const std::string& path);

// A layout file through the search paths, decoded by extension: "json" as
// JSON, "mp" as MessagePack. Prints "read file:" with the name and the
// length read. Layouts are outside data: a file above kMaxSceneFileBytes is
// refused before it is read, and the decoder caps the nesting depth.
// Nothing (logged) for a missing file, another extension or data that does
// not decode.
inline constexpr std::size_t kMaxSceneFileBytes = 16u * 1024 * 1024;
std::optional<nlohmann::json> loadSceneFile(const std::string& file);
// The decoding step alone, for layout data at hand; `type` is "json" or "mp".
std::optional<nlohmann::json> decodeSceneData(const std::string& data, const std::string& type,
                                              const std::string& name);

// --- files ---

// The characters after the last dot, lower-cased (the whole name when it has no dot).
std::string getFileType(const std::string& filename);
// The whole content of the file the search paths give for `path`, or nothing.
std::optional<std::string> readFile(const std::string& path);
// Writes `content` to `path`: mode "wb" (the default) replaces the file, a mode
// containing 'a' appends. False (logged) when the file cannot be written.
bool writeFile(const std::string& path, const std::string& content, const std::string& mode = "wb");
// Moves a file, replacing any file at the new name. On Android the app's
// activity does the move across the bridge ("renameFile"); false when it fails.
bool renameFile(const std::string& srcpath, const std::string& newpath);
bool isFileExists(const std::string& path);
// Size in bytes of the shipped file `filename`: through the search paths, or
// on Android from inside the application across the bridge
// ("getFileSizeFromAssets"). Nothing when it cannot be told.
std::optional<uint64_t> getFileSize(const std::string& filename);
// Names in `directory` (hidden ones included) that contain `ext`, sorted.
std::vector<std::string> scandir(const std::string& directory, const std::string& ext);

// --- lists and text ---

template <class T>
T copyTable(const T& t) {
    return t;
}

template <class C>
void cleanTable(C& t) {
    t.clear();
}

template <class T, class U>
bool arrayHasElement(const std::vector<T>& array, const U& element) {
    return std::find(array.begin(), array.end(), element) != array.end();
}
template <class T, class U>
bool arrayHasElement(const std::optional<std::vector<T>>& array, const U& element) {
    return array && arrayHasElement(*array, element);
}
// Any value of an array or object; false for null.
bool arrayHasElement(const nlohmann::json& array, const nlohmann::json& element);

// Removes the first position holding `e`; false when `e` is not in the list.
template <class T, class U>
bool removeElementFromTable(std::vector<T>& t, const U& e) {
    auto it = std::find(t.begin(), t.end(), e);
    if (it == t.end()) {
        return false;
    }
    t.erase(it);
    return true;
}
bool removeElementFromTable(nlohmann::json& t, const nlohmann::json& e);

template <class C>
std::size_t getTableSize(const C& t) {
    return t.size();
}
// Keys of an object or elements of an array; 0 for anything else.
std::size_t getTableSize(const nlohmann::json& t);

// `count` distinct whole numbers in [first, last], drawn from the game's
// random generator, filled from the last position to the first. A count larger
// than the range is cut to the range (logged).
std::vector<int> getDifferentRandomNumber(int first, int last, int count);

// Rounds half up at `idp` decimal places: floor(num * 10^idp + 0.5) / 10^idp.
double round(double num, int idp = 0);
std::string intToString(long long n);
// The pieces of `str` between occurrences of the literal separator `pat`. An
// empty piece before a separator at the very start is dropped, other empty
// pieces stay, and the rest after the last separator is added when not empty.
std::vector<std::string> split(const std::string& str, const std::string& pat);

// --- time and delayed calls ---

double getCurrentTimeMS();
double getCurrentTimeSecond();
// Frames that cover `second` at `fps`, rounded up.
int secondToFrame(double second, double fps);
// "mm:ss" and "hh:mm:ss" with floored division, so negative times never give
// negative remainders.
std::string formatSecondToMinuteString(double s);
std::string formatSecondToHourString(double s);

// Calls `callback` once after `delaytime` seconds through a one-shot entry of
// the director's scheduler and returns its handle. The entry is gone after the
// call, also when the callback faults.
platform::ScheduleHandle delayExecute(std::function<void()> callback, double delaytime);
// The same, passing `arg` (captured now) to the callback.
template <class F, class A>
requires std::is_invocable_v<F&, A&> platform::ScheduleHandle delayExecute(F callback,
                                                                           double delaytime,
                                                                           A arg) {
    return delayExecute(
        std::function<void()>([cb = std::move(callback), a = std::move(arg)]() mutable { cb(a); }),
        delaytime);
}
// Cancels a pending delayed call; false when it already ran or was cancelled.
bool cancelDelayExecute(platform::ScheduleHandle handle);

// Busy-waits until more than `n` seconds of processor time have passed.
void sleep(double n);
void printCallStack();

// --- development aids ---

// Calls `func` with the arguments and returns its result.
template <class F, class... A>
decltype(auto) memorySizeLook(const std::string& name, F&& func, A&&... args) {
    (void)name;
    return std::invoke(std::forward<F>(func), std::forward<A>(args)...);
}
// The nodes of the running scene's tree, counted by class name ("Sprite",
// "Layer", a game class's own name); the count of `kind` alone, or of every
// class when none is given.
std::map<std::string, int> getTypeCount();
int getTypeCount(const std::string& kind);
// Stops the timing aid's recording and writes its report (one line a timed
// name: calls and seconds) to "./<outfile>" (on Android to the writable
// directory), printing "profile out to:" and the path. False (logged) when
// the file cannot be written.
bool profileStop(const std::string& outfile);
// Forgets the loaded data of the module `name` so that its next use reads
// it again. The modules that read a data file once register here when they
// first load ("GameSetup", "ActionOperator"). False for a name none
// registered.
bool reload(const std::string& name);
void setReloader(const std::string& name, std::function<void()> forget);

// Class name of a dynamic type, without namespaces ("Sprite" for platform::Sprite).
std::string className(const std::type_info& type);

}  // namespace Common

// --- globals called without the module name ---

// `arg`, unless it is absent; a false `arg` stays false.
template <class T, class U>
T defaultValue(const std::optional<T>& arg, U&& value) {
    return arg ? *arg : T(std::forward<U>(value));
}
inline nlohmann::json defaultValue(const nlohmann::json& arg, nlohmann::json value) {
    return arg.is_null() ? std::move(value) : arg;
}

// The first position (from 0) holding `val`, or nothing.
template <class T, class U>
std::optional<std::size_t> AnIndexOf(const std::vector<T>& t, const U& val) {
    auto it = std::find(t.begin(), t.end(), val);
    if (it == t.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - t.begin());
}
// For an array the scan stops at the first null, as a list ends at its first gap.
std::optional<std::size_t> AnIndexOf(const nlohmann::json& t, const nlohmann::json& val);

// The largest and the smallest number (first and second); -inf and +inf when
// there is none.
template <class T>
std::pair<double, double> tableMaxMin(const std::vector<T>& t) {
    double mx = -std::numeric_limits<double>::infinity();
    double mn = std::numeric_limits<double>::infinity();
    for (const auto& v : t) {
        mx = std::max(mx, static_cast<double>(v));
        mn = std::min(mn, static_cast<double>(v));
    }
    return {mx, mn};
}
// Values that are not numbers are skipped.
std::pair<double, double> tableMaxMin(const nlohmann::json& t);

// The value's kind ("nil", "boolean", "number", "string", "table"), or for an
// object its class name.
std::string typeof(const nlohmann::json& value);
template <class T>
std::string typeof(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return "boolean";
    } else if constexpr (std::is_arithmetic_v<V>) {
        return "number";
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return "string";
    } else if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
        return "nil";
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? typeof(*value) : "nil";
    } else if constexpr (requires {
                             value.get();
                             *value;
                         }) {
        return value ? Common::className(typeid(*value)) : "nil";
    } else {
        return Common::className(typeid(value));
    }
}

std::string dumpTable(const nlohmann::json& t);
std::string dumpRect(const platform::Rect& rect);
std::string dumpPoint(const platform::Vec2& point);
std::string dumpSize(const platform::Size& size);
// Prints one line through the game's one log sink (platform/LogSink.h). A
// line begins with the place that prints it ("Common.postData: ...").
void xlog(const std::string& message);

#include "engine/core/CommonGeometry.h"
