// What a real window costs: CPU share and resident memory of Hexpop in
// level 1 beside the bare SDL program (bench_bare_window), both in a real
// window of a virtual X display this program starts (Xvfb). Hexpop runs
// idle and through a replay that shoots, with the default renderer and with
// each forced one. Prints one row a run, the ratios to the bare software
// program and whether the goals are met.
//
// Usage: bench_window_cost [--seconds N] [--runs N] [--window WxH]
// Needs Xvfb (Debian's xvfb). Not a CI test: the figures depend on the machine.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

// Measures CPU share and memory by sampling child processes through /proc while they draw to one
// shared virtual display. main starts that display, writes the replay, builds a list of cases and
// passes each through measure(), which spawns the program, lets it warm up, samples it, stops it
// and reads its log. Each Sample goes into the Row with the same index as its case, and the table
// and ratios are computed from the rows at the end. The order of the cases matters, because row 0
// is the base of every ratio and the goals are checked from row 2 on.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Settings {
    double seconds = 10;
    // How many times the whole list of cases is gone through, not how often one case repeats in a
    // row.
    int runs = 1;
    std::string window = "540x960";
};

// A child process with its log (stdout and stderr) in a file.
struct Child {
    // Destroying a Child does not end its process: whoever holds one has to pass it to stop(),
    // which also reaps it.
    pid_t pid = -1;
    fs::path log;
};

// Starts args[0], looked up on PATH when it has no slash, with this process's environment plus
// extraEnv. Gives nullopt when the process could not be started.
std::optional<Child> spawn(const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnv, const fs::path& log) {
    std::vector<std::string> envStore;
    for (char** e = environ; *e != nullptr; ++e) {
        envStore.emplace_back(*e);
    }
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    // The pointers are taken only once envStore is complete: a later push_back could move the
    // strings and leave them dangling. The same holds for argStore below, which is a copy because
    // argv needs writable char pointers.
    std::vector<char*> env;
    for (auto& e : envStore) {
        env.push_back(e.data());
    }
    // posix_spawnp finds the end of both arrays by their null pointer.
    env.push_back(nullptr);
    std::vector<std::string> argStore = args;
    std::vector<char*> argv;
    for (auto& a : argStore) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The actions run in this order in the child: descriptor 1 is opened on the log first, then
    // copied to 2, so both streams share one file offset and don't overwrite each other.
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        return std::nullopt;
    }
    return Child{pid, log};
}

void stop(const Child& c) {
    // SDL turns SIGTERM into a quit event: the game ends its loop and logs
    // its frame counts.
    kill(c.pid, SIGTERM);
    // Polls for up to 100 x 50 ms, about 5 s. The waitpid that sees the exit also reaps the child,
    // so no zombie stays behind.
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(c.pid, &status, WNOHANG) == c.pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // SIGKILL cannot be caught or ignored, so the blocking wait after it needs no time limit.
    kill(c.pid, SIGKILL);
    waitpid(c.pid, nullptr, 0);
}

// User plus system time of the process in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself hold spaces or ')', so the fields are
    // split only after the last ')'.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return 0;
    }
    std::istringstream fields(text.substr(close + 2));
    std::vector<std::string> f;
    for (std::string s; fields >> s;) {
        f.push_back(s);
    }
    if (f.size() < 13) {
        return 0;
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Number after "key:" in the process's status file, or 0 when the file or the key is missing. For
// "VmRSS:   61440 kB" it gives 61440, since atol skips the blanks and stops at the unit.
long statusField(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::atol(line.c_str() + key.size() + 1);
        }
    }
    return 0;
}

struct Sample {
    double cpuShare = 0;  // of one core
    double rssMb = 0;     // at the end of the window
    double peakMb = 0;    // the most it held at any time
    long threads = 0;
    // -1 means that the log held no frame counts; the table then shows "-".
    long framesRun = -1, framesDrawn = -1;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs one program for warmUp plus seconds and samples it over the second part only, so start-up
// work stays out of the CPU share.
std::optional<Sample> measure(const std::vector<std::string>& args,
                              const std::vector<std::string>& env, double warmUp, double seconds,
                              const fs::path& log) {
    auto child = spawn(args, env, log);
    if (!child) {
        std::fprintf(stderr, "window_cost: cannot start %s\n", args[0].c_str());
        return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(warmUp));
    const double cpu0 = cpuSeconds(child->pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double cpu1 = cpuSeconds(child->pid);
    const auto t1 = Clock::now();
    Sample s;
    // Divides by the time that really passed, as a sleep can last longer than asked: 0.6 s of CPU
    // over 10 s gives 0.06. Several busy threads can take it above 1.
    s.cpuShare = (cpu1 - cpu0) / std::chrono::duration<double>(t1 - t0).count();
    s.rssMb = statusField(child->pid, "VmRSS") / 1024.0;
    s.peakMb = statusField(child->pid, "VmHWM") / 1024.0;
    s.threads = statusField(child->pid, "Threads");
    if (s.threads == 0) {
        std::fprintf(stderr, "window_cost: %s ended early; its log: %s\n", args[0].c_str(),
                     log.c_str());
        waitpid(child->pid, nullptr, 0);
        return std::nullopt;
    }
    // The /proc figures have to be read before this, while the process exists, and the log after
    // it, since the frame counts are written on quitting.
    stop(*child);
    const std::string text = readFile(log);
    // Searches from the end, because other "Director: " lines may come earlier in the log.
    const size_t at = text.rfind("Director: ");
    if (at != std::string::npos) {
        std::sscanf(text.c_str() + at, "Director: %ld frames run, %ld drawn", &s.framesRun,
                    &s.framesDrawn);
    }
    return s;
}

// A free display number, and Xvfb started on it.
std::optional<std::pair<Child, std::string>> startXvfb(const fs::path& dir) {
    for (int n = 90; n < 190; ++n) {
        // Either the socket or the lock file marks a display number as in use.
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
            fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
            continue;
        }
        const std::string display = ":" + std::to_string(n);
        auto x = spawn({"Xvfb", display, "-screen", "0", "1280x2000x24", "-nolisten", "tcp"}, {},
                       dir / "xvfb.log");
        if (!x) {
            return std::nullopt;
        }
        // The socket's appearance shows that the server can take connections; clients started
        // sooner could fail to connect. Waits about 5 s at most.
        for (int i = 0; i < 100; ++i) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                return std::make_pair(*x, display);
            }
            if (waitpid(x->pid, nullptr, WNOHANG) == x->pid) {
                break;  // taken after all: try the next number
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop(*x);
    }
    return std::nullopt;
}

// Shots into level 1 from `from` seconds on, one every 1.5 s, to different
// places, so the board keeps changing without the level ending.
void writeShootingReplay(const fs::path& file, double from, double seconds) {
    static const double kTargets[][2] = {{300, 240}, {200, 300}, {380, 300},
                                         {120, 320}, {440, 320}, {270, 260}};
    nlohmann::json list = nlohmann::json::array();
    int i = 0;
    // With from 4 and seconds 10 the shots fall at 4, 5.5, 7 and so on to 13, seven in all, and
    // the seventh returns to the first target. Each is a press and a release 0.1 s later.
    for (double t = from; t < from + seconds; t += 1.5, ++i) {
        const auto& p = kTargets[i % 6];
        list.push_back({{"t", t}, {"phase", "began"}, {"x", p[0]}, {"y", p[1]}});
        list.push_back({{"t", t + 0.1}, {"phase", "ended"}, {"x", p[0]}, {"y", p[1]}});
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // program reads it.
    std::ofstream(file) << list.dump();
}

struct Row {
    std::string what;
    std::vector<Sample> samples;
};

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) {
        sum += x;
    }
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// Text for one table cell: the value alone for a single run, otherwise mean and range, so 1, 2 and
// 3 with "%.0f" give "2 (1-3)". The format must take exactly one double.
std::string spread(const std::vector<double>& v, const char* format) {
    char buffer[128];
    if (v.size() < 2) {
        std::snprintf(buffer, sizeof buffer, format, v.empty() ? 0.0 : v[0]);
        return buffer;
    }
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    char a[24], b[24], m[24];
    std::snprintf(m, sizeof m, format, mean(v));
    std::snprintf(a, sizeof a, format, *lo);
    std::snprintf(b, sizeof b, format, *hi);
    std::snprintf(buffer, sizeof buffer, "%s (%s-%s)", m, a, b);
    return buffer;
}

// Collects one member over all samples of a row; the pointer to member limits it to the double
// fields.
std::vector<double> field(const Row& r, double Sample::*f) {
    std::vector<double> out;
    for (const Sample& s : r.samples) {
        out.push_back(s.*f);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    // Options are read in pairs: unknown ones are skipped with their value, and a last option
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seconds") {
            // Text that is not a number reads as 0 and is raised to 1, which also keeps the
            // sampling time above zero.
            settings.seconds = std::max(1.0, std::atof(argv[i + 1]));
        } else if (a == "--runs") {
            settings.runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (a == "--window") {
            settings.window = argv[i + 1];
        }
    }
    const fs::path dir =
        fs::temp_directory_path() / ("hexpop-window-cost-" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto xvfb = startXvfb(dir);
    if (!xvfb) {
        std::fprintf(stderr, "window_cost: cannot start Xvfb (Debian's package xvfb)\n");
        return 1;
    }
    const std::vector<std::string> env = {"DISPLAY=" + xvfb->second, "SDL_AUDIODRIVER=dummy"};

    // The level is up about 3 s after start; the shots begin then.
    const double warmUp = 4;
    const fs::path replay = dir / "shoot.json";
    // Uses the same warm-up and length as the measurement, so the shots cover the sampled time.
    writeShootingReplay(replay, warmUp, settings.seconds);

    struct Case {
        std::string what;
        std::vector<std::string> args;
        double warmUp;
    };
    // The software program must stay first and both bare programs ahead of the Hexpop cases: the
    // ratios below rely on these positions.
    std::vector<Case> cases = {
        {"bare program, software", {BARE_WINDOW_BINARY, "--renderer", "software"}, 1},
        {"bare program, accelerated", {BARE_WINDOW_BINARY, "--renderer", "accelerated"}, 1},
    };
    for (const char* renderer : {"auto", "software", "accelerated"}) {
        const std::string label = std::string(renderer) == "auto" ? "default (auto)" : renderer;
        for (bool shooting : {false, true}) {
            std::vector<std::string> args = {HEXPOP_BINARY,   "--level",    "1",      "--window",
                                             settings.window, "--renderer", renderer, "--offline"};
            if (shooting) {
                args.push_back("--replay");
                args.push_back(replay.string());
            }
            // The words "shooting" and "default" in this label are searched for below to choose
            // the goal, so a change of wording here changes the verdict.
            cases.push_back(
                {std::string("Hexpop level 1 ") + (shooting ? "shooting" : "idle") + ", " + label,
                 args, warmUp});
        }
    }

    std::vector<Row> rows;
    for (const Case& c : cases) {
        rows.push_back({c.what, {}});
    }
    // Going through all cases in each run spreads the samples of one case over time, so a passing
    // load on the machine is less likely to hit them all.
    for (int run = 0; run < settings.runs; ++run) {
        for (size_t i = 0; i < cases.size(); ++i) {
            std::vector<std::string> args = cases[i].args;
            const fs::path writable = dir / ("w" + std::to_string(run) + "-" + std::to_string(i));
            if (args[0] == HEXPOP_BINARY) {
                // A fresh player each time: the same lives, coins and level.
                args.push_back("--writable-dir");
                args.push_back(writable.string());
            }
            const fs::path log =
                dir / ("run" + std::to_string(run) + "-" + std::to_string(i) + ".log");
            // A failed measurement adds no sample; the means then cover just the runs that worked.
            if (auto s = measure(args, env, cases[i].warmUp, settings.seconds, log)) {
                rows[i].samples.push_back(*s);
            }
        }
    }
    stop(xvfb->first);

    std::printf("%d run(s) of %.0f s each, window %s under Xvfb; mean (min-max)\n\n", settings.runs,
                settings.seconds, settings.window.c_str());
    std::printf(
        "| what runs | CPU (share of one core) | resident MB | peak MB | threads | frames "
        "drawn / run |\n|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        if (r.samples.empty()) {
            std::printf("| %s | failed | | | | |\n", r.what.c_str());
            continue;
        }
        std::vector<double> cpu;
        for (double c : field(r, &Sample::cpuShare)) {
            cpu.push_back(c * 100);
        }
        // Threads and frames come from the last successful run, unlike the other columns, which
        // cover all samples.
        const Sample& last = r.samples.back();
        std::string frames = "-";
        if (last.framesRun >= 0) {
            frames = std::to_string(last.framesDrawn) + " / " + std::to_string(last.framesRun);
        }
        std::printf("| %s | %s%% | %s | %s | %ld | %s |\n", r.what.c_str(),
                    spread(cpu, "%.2f").c_str(), spread(field(r, &Sample::rssMb), "%.0f").c_str(),
                    spread(field(r, &Sample::peakMb), "%.0f").c_str(), last.threads,
                    frames.c_str());
    }

    const auto cpuOf = [&](size_t i) { return mean(field(rows[i], &Sample::cpuShare)); };
    const double bare = cpuOf(0);
    std::printf("\nRatios to the bare software program's CPU (%.2f%%):\n", bare * 100);
    bool goalsMet = true;
    for (size_t i = 2; i < rows.size(); ++i) {
        // Without samples there is no ratio to show, and a base of 0 would mean dividing by zero.
        if (rows[i].samples.empty() || bare <= 0) {
            continue;
        }
        const double ratio = cpuOf(i) / bare;
        const bool shooting = rows[i].what.find("shooting") != std::string::npos;
        const bool isDefault = rows[i].what.find("default") != std::string::npos;
        // With the bare program at 2.5% of a core, an idle 3% is 1.2 x and within 1.5, and a
        // shooting 9% is 3.6 x and within 4.
        const double goal = shooting ? 4.0 : 1.5;
        const double rss = mean(field(rows[i], &Sample::rssMb));
        std::printf("  %-45s %5.2f x (goal %.1f x)%s, %.1f MB (goal < 60 MB)\n",
                    rows[i].what.c_str(), ratio, goal,
                    isDefault ? (ratio <= goal ? " met" : " NOT met") : "", rss);
        // Rows with a forced renderer are printed for comparison and don't affect the verdict.
        if (isDefault && (ratio > goal || rss >= 60)) {
            goalsMet = false;
        }
    }
    std::printf("\nGoals with the default options: %s\n", goalsMet ? "met" : "NOT met");
    std::error_code ec;
    // The error_code form doesn't throw when a file cannot be removed. The exit status is 0
    // whether or not the goals are met.
    fs::remove_all(dir, ec);
    return 0;
}
