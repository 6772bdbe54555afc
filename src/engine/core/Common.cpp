/*
 * Shared helpers for the engine: loading and decoding data files, file access, JSON lists, text,
 * time, delayed calls and development aids. Data modules are read once through lazyInit, while
 * scene files are resolved, measured, read and then decoded by their extension. Failures are
 * mostly logged through xlog and reported as an empty optional or false rather than thrown. The
 * process-wide state kept here is the table of reload functions. File helpers differ in whether
 * they resolve a name through FileUtils or take the path as given.
 */
#include "engine/core/Common.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/CommonBridge.h"
#include "engine/core/DataDecoder.h"
#include "engine/devtools/Profiler.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/Fault.h"
#include "platform/FileUtils.h"
#include "platform/LogSink.h"
#include "platform/Random.h"

namespace Common {
namespace {

// C++ division cuts towards zero; this rounds down, which the time texts need for negative values.
// For -1 and 60 the quotient is 0 with a remainder, the signs differ, and the result is -1. The
// divisor must not be zero.
long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// The result takes the sign of the divisor: floorMod(-1, 60) is -1 + 60 = 59, where the % operator
// would give -1.
long long floorMod(long long a, long long b) {
    return a - floorDiv(a, b) * b;
}

// printf into a string of whatever length the values need.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // The measuring call uses up its argument list, so the writing call needs a copy made
    // beforehand.
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) {
        // The extra byte is for the terminator, which lands on the one the string already keeps
        // behind its characters.
        std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    }
    va_end(again);
    return out;
}

// Whole seconds of a time value; a value that is not finite counts as 0.
long long wholeSeconds(double s) {
    // Converting a NaN or an infinity to an integer is undefined, so those are caught first.
    if (!std::isfinite(s)) {
        return 0;
    }
    return static_cast<long long>(std::floor(s));
}

}  // namespace

// --- data files ---

namespace {

// The common part of both lazy loaders. The reading comes in as a callable so that an already
// loaded module costs no file access. After a failure isLoad stays true; callers tell success by
// whether content holds a value.
template <class Read>
void lazyInit(DataModule& module, const std::string& name, Read&& read) {
    if (module.isLoad) {
        return;
    }
    // Marked before reading, so a file that fails is not read again.
    module.isLoad = true;
    std::optional<std::string> text = read();
    if (!text) {
        xlog("Common.lazyInitJson: cannot read " + name);
        return;
    }
    module.content = DataDecoder::decodeJson(*text, name);
    if (!module.content) {
        xlog("Common.lazyInitJson: cannot decode " + name);
    }
}

}  // namespace

void lazyInitJson(DataModule& module, const std::string& filename) {
    lazyInit(module, filename,
             [&] { return platform::FileUtils::getInstance().getDataFromFile(filename); });
}

// Hands the path straight to readWholeFile, whereas lazyInitJson goes through the FileUtils
// instance.
void lazyInitJsonFromPath(DataModule& module, const std::string& path) {
    lazyInit(module, path, [&] { return platform::FileUtils::readWholeFile(path); });
}

std::optional<nlohmann::json> decodeSceneData(const std::string& data, const std::string& type,
                                              const std::string& name) {
    // Checked here as well as in loadSceneFile, because this function can be given data directly,
    // and because loadSceneFile lets a file of unknown size through to this point.
    if (data.size() > kMaxSceneFileBytes) {
        xlog("Common.loadSceneFile: " + name + " is larger than " +
             std::to_string(kMaxSceneFileBytes) + " bytes");
        return std::nullopt;
    }
    // The type is compared exactly, so it must be lower case; getFileType delivers it that way.
    if (type == "json") {
        return DataDecoder::decodeJson(data, name);
    }
    if (type == "mp") {
        return DataDecoder::decodeMsgpack(data, name);
    }
    xlog("Common.loadSceneFile: " + name + " is neither json nor mp");
    return std::nullopt;
}

std::optional<nlohmann::json> loadSceneFile(const std::string& file) {
    const auto& files = platform::FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(file);
    if (full.empty()) {
        xlog("Common.loadSceneFile: cannot find " + file);
        return std::nullopt;
    }
    // Refused before it is read: layouts are outside data.
    const auto size = platform::FileUtils::getFileSize(full);
    if (size && *size > kMaxSceneFileBytes) {
        xlog("Common.loadSceneFile: " + file + " is larger than " +
             std::to_string(kMaxSceneFileBytes) + " bytes");
        return std::nullopt;
    }
    auto data = platform::FileUtils::readWholeFile(full);
    if (!data) {
        xlog("Common.loadSceneFile: cannot read " + file);
        return std::nullopt;
    }
    xlog("read file: " + file + " " + std::to_string(data->size()));
    return decodeSceneData(*data, getFileType(file), file);
}

// --- files ---

std::string getFileType(const std::string& filename) {
    // The text after the last dot, in lower case: "a.tar.GZ" gives "gz". A name without a dot
    // comes back whole, so "README" gives "readme".
    auto dot = filename.rfind('.');
    std::string type = dot == std::string::npos ? filename : filename.substr(dot + 1);
    for (char& c : type) {
        // tolower is undefined for negative values, which a plain char may hold for bytes outside
        // ASCII.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return type;
}

// The name is resolved through FileUtils first, unlike in writeFile, which opens its path as
// given.
std::optional<std::string> readFile(const std::string& path) {
    std::string full = platform::FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        return std::nullopt;
    }
    return platform::FileUtils::readWholeFile(full);
}

bool writeFile(const std::string& path, const std::string& content, const std::string& mode) {
    // Any mode containing an "a" appends; every other mode replaces the contents. Writing is
    // binary in both cases, so line ends stay as they are.
    const bool append = mode.find('a') != std::string::npos;
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (out) {
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closed before the stream is tested, since buffered data may be written out only now and
        // a failure then shows in the stream's state.
        out.close();
    }
    if (!out) {
        xlog("Common.writeFile: cannot write " + path);
        return false;
    }
    return true;
}

bool renameFile(const std::string& srcpath, const std::string& newpath) {
    if (isAndroid()) {
        // The app's activity moves files on Android; a call that fails is a failed move.
        return callJavaFunction<bool>(kAppActivityClass, "renameFile", {srcpath, newpath},
                                      "(Ljava/lang/String;Ljava/lang/String;)Z")
            .value_or(false);
    }
    return platform::FileUtils::renameFile(srcpath, newpath);
}

bool isFileExists(const std::string& path) {
    std::error_code ec;
    // Opening a directory for reading can succeed on some platforms, so directories are ruled out
    // first. A file that exists but cannot be opened for reading counts as absent.
    if (std::filesystem::is_directory(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

std::optional<uint64_t> getFileSize(const std::string& filename) {
    if (isAndroid()) {
        // Shipped files are inside the application on Android; its Java side measures them.
        const auto size = callJavaFunction<int64_t>(kFileUtilClass, "getFileSizeFromAssets",
                                                    {filename}, "(Ljava/lang/String;)I");
        // A failed call and a negative size both become "no size", so the cast below sees only
        // zero or more.
        if (!size || *size < 0) {
            return std::nullopt;
        }
        return static_cast<uint64_t>(*size);
    }
    std::string full = platform::FileUtils::getInstance().fullPathForFilename(filename);
    if (full.empty()) {
        return std::nullopt;
    }
    return platform::FileUtils::getFileSize(full);
}

std::vector<std::string> scandir(const std::string& directory, const std::string& ext) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.find(ext) != std::string::npos) {
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable. A directory
    // that cannot be opened gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

// --- lists and text ---

bool arrayHasElement(const nlohmann::json& array, const nlohmann::json& element) {
    if (!array.is_array() && !array.is_object()) {
        return false;
    }
    // For an object this visits the values, not the keys.
    for (const auto& v : array) {
        if (v == element) {
            return true;
        }
    }
    return false;
}

bool removeElementFromTable(nlohmann::json& t, const nlohmann::json& e) {
    if (!t.is_array()) {
        return false;
    }
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == e) {
            // Removes just the first match and returns at once, as erasing shifts the later
            // elements down by one. Objects are refused, unlike in arrayHasElement.
            t.erase(i);
            return true;
        }
    }
    return false;
}

std::size_t getTableSize(const nlohmann::json& t) {
    // The type test matters because size() of a JSON number, string or boolean is 1, not 0.
    return t.is_array() || t.is_object() ? t.size() : 0;
}

std::vector<int> getDifferentRandomNumber(int first, int last, int count) {
    // Widened before subtracting, since the span of two ints may not fit in an int.
    const long long range = static_cast<long long>(last) - first + 1;
    if (range <= 0 || count <= 0) {
        return {};
    }
    // Without this cap the redraw loop below could not end once every number was taken. Asking for
    // 5 numbers from 1 to 3 gives 3.
    if (count > range) {
        xlog("Common.getDifferentRandomNumber: " + std::to_string(count) +
             " numbers asked from a range of " + std::to_string(range));
        count = static_cast<int>(range);
    }
    std::vector<int> result(static_cast<std::size_t>(count));
    std::set<int> taken;
    for (int i = count - 1; i >= 0; --i) {
        int n = 0;
        // Draws again until the number is new, so redraws grow more frequent as count nears the
        // size of the range.
        do {
            n = platform::randomInt(first, last);
        } while (taken.count(n) != 0);
        taken.insert(n);
        result[static_cast<std::size_t>(i)] = n;
    }
    return result;
}

// Halves go up, towards positive infinity: with idp 0, 2.5 gives 3 and -2.5 gives -2. A negative
// idp rounds before the decimal point, so 1234 with -2 gives 1200.
double round(double num, int idp) {
    const double mult = std::pow(10.0, idp);
    return std::floor(num * mult + 0.5) / mult;
}

std::string intToString(long long n) {
    return std::to_string(n);
}

// Empty pieces in the middle are kept, while one at the very start or end is dropped: ",a,,b,"
// split at "," gives "a", "" and "b". An empty pattern gives the whole text as one piece, and an
// empty text gives none.
std::vector<std::string> split(const std::string& str, const std::string& pat) {
    std::vector<std::string> pieces;
    if (pat.empty()) {
        if (!str.empty()) {
            pieces.push_back(str);
        }
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t pos = str.find(pat); pos != std::string::npos; pos = str.find(pat, start)) {
        if (pos != 0) {
            pieces.push_back(str.substr(start, pos - start));
        }
        start = pos + pat.size();
    }
    if (start < str.size()) {
        pieces.push_back(str.substr(start));
    }
    return pieces;
}

// --- time and delayed calls ---

double getCurrentTimeMS() {
    return platform::wallSeconds() * 1000.0;
}

double getCurrentTimeSecond() {
    return platform::wallSeconds();
}

// Part frames round up: 0.51 seconds at 60 fps is 30.6 frames, so 31. A count that is not finite
// gives 0.
int secondToFrame(double second, double fps) {
    // The small margin keeps an exact number of frames (0.5 s at 60 fps) from
    // being rounded up by the error of the division.
    double frames = std::ceil(second / (1.0 / fps) - 1e-9);
    return std::isfinite(frames) ? static_cast<int>(frames) : 0;
}

// Fractions are dropped and minutes run on past 59: 125.9 gives "02:05" and 3725 gives "62:05".
std::string formatSecondToMinuteString(double s) {
    const long long t = wholeSeconds(s);
    return format("%02lld:%02lld", floorDiv(t, 60), floorMod(t, 60));
}

// Minutes wrap at 60 here: 3725 seconds are 1 hour, 62 whole minutes (2 after wrapping) and 5
// seconds, so "01:02:05".
std::string formatSecondToHourString(double s) {
    const long long t = wholeSeconds(s);
    return format("%02lld:%02lld:%02lld", floorDiv(t, 3600), floorMod(floorDiv(t, 60), 60),
                  floorMod(t, 60));
}

platform::ScheduleHandle delayExecute(std::function<void()> callback, double delaytime) {
    // A one-shot entry is removed by the scheduler before it runs the callback,
    // so a faulting callback cannot make it fire again.
    return platform::Director::getInstance().getScheduler().scheduleOnce(
        [cb = std::move(callback)](double) {
            // An empty callback is accepted and does nothing when its time comes. The returned
            // handle is what cancelDelayExecute takes.
            if (cb) {
                cb();
            }
        },
        delaytime);
}

bool cancelDelayExecute(platform::ScheduleHandle handle) {
    return platform::Director::getInstance().getScheduler().unschedule(handle);
}

// A busy wait: the calling thread spins and does nothing else until more than n seconds have
// passed on the process clock.
void sleep(double n) {
    const double start = platform::processSeconds();
    while (platform::processSeconds() - start <= n) {
    }
}

void printCallStack() {
    xlog(platform::currentStackTrace());
}

// --- development aids ---

namespace {

// Counts the node itself, then goes down through its children.
void countTree(const platform::Node& node, std::map<std::string, int>& counts) {
    ++counts[className(typeid(node))];
    for (const auto& child : node.getChildren()) {
        countTree(*child, counts);
    }
}

// A static inside a function exists by its first use, so setReloader also works when called while
// other files' statics are being set up.
std::map<std::string, std::function<void()>>& reloaders() {
    static std::map<std::string, std::function<void()>> r;
    return r;
}

}  // namespace

// Covers the tree under the running scene; nodes outside it are not counted, and without a scene
// the map is empty.
std::map<std::string, int> getTypeCount() {
    std::map<std::string, int> counts;
    if (auto scene = platform::Director::getInstance().getRunningScene()) {
        countTree(*scene, counts);
    }
    return counts;
}

// `kind` must be spelled as className gives it, without namespaces. Each call walks the whole tree
// again, so for several kinds take the map once.
int getTypeCount(const std::string& kind) {
    const auto counts = getTypeCount();
    const auto it = counts.find(kind);
    return it == counts.end() ? 0 : it->second;
}

// Writes the report under the writable path on Android and relative to the working directory
// elsewhere. The result tells only whether the file was written; the profiler is stopped either
// way.
bool profileStop(const std::string& outfile) {
    const std::string path =
        (isAndroid() ? platform::FileUtils::getInstance().getWritablePath() : std::string("./")) +
        outfile;
    const std::string report = Profiler::stop();
    xlog("profile out to:" + path);
    return writeFile(path, report);
}

bool reload(const std::string& name) {
    const auto it = reloaders().find(name);
    if (it == reloaders().end()) {
        xlog("Common.reload: no module " + name + " to reload");
        return false;
    }
    // Loads nothing itself; what happens is up to the function registered under this name.
    it->second();
    return true;
}

void setReloader(const std::string& name, std::function<void()> forget) {
    // Registering a name again replaces its earlier function.
    reloaders()[name] = std::move(forget);
}

std::string className(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces, but not inside template arguments.
    auto angle = name.find('<');
    // The search runs backwards from the first "<", so "a::B<c::D>" becomes "B<c::D>". Without a
    // "<" it starts at the end of the name.
    auto scope = name.rfind("::", angle);
    if (scope != std::string::npos) {
        name.erase(0, scope + 2);
    }
    return name;
}

}  // namespace Common

// --- globals ---

std::optional<std::size_t> AnIndexOf(const nlohmann::json& t, const nlohmann::json& val) {
    if (!t.is_array()) {
        return std::nullopt;
    }
    // The list ends at its first null: in [1, null, 2] the 2 is not found, and neither is null
    // itself. Indexes count from zero.
    for (std::size_t i = 0; i < t.size() && !t[i].is_null(); ++i) {
        if (t[i] == val) {
            return i;
        }
    }
    return std::nullopt;
}

// The maximum comes first, and values that are not numbers are skipped: [3, "x", 7] gives 7 and 3.
// With no number at all the pair is minus infinity and plus infinity.
std::pair<double, double> tableMaxMin(const nlohmann::json& t) {
    double mx = -std::numeric_limits<double>::infinity();
    double mn = std::numeric_limits<double>::infinity();
    if (t.is_array() || t.is_object()) {
        for (const auto& v : t) {
            if (v.is_number()) {
                mx = std::max(mx, v.get<double>());
                mn = std::min(mn, v.get<double>());
            }
        }
    }
    return {mx, mn};
}

// The answers are Lua's type names, so arrays and objects are both "table" and integers and floats
// both "number".
std::string typeof(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::discarded:
            return "nil";
        case nlohmann::json::value_t::boolean:
            return "boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "number";
        case nlohmann::json::value_t::string:
            return "string";
        case nlohmann::json::value_t::binary:
            return "userdata";
        default:
            return "table";
    }
}

std::string dumpTable(const nlohmann::json& t) {
    // Compact JSON on one line. dump throws when a string in the value is not valid UTF-8.
    return t.dump();
}

std::string dumpRect(const platform::Rect& rect) {
    return Common::format("rect origin:(%02f, %02f), size:(%02f, %02f)", rect.origin.x,
                          rect.origin.y, rect.size.width, rect.size.height);
}

std::string dumpPoint(const platform::Vec2& point) {
    return Common::format("point:(%02f, %02f)", point.x, point.y);
}

std::string dumpSize(const platform::Size& size) {
    return Common::format("size:(%02f, %02f)", size.width, size.height);
}

// Global rather than in Common, so the action code can call it without a prefix.
void xlog(const std::string& message) {
    platform::logLine(message);
}
