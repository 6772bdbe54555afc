// Time from process start to the first presented frame, headless: the game is
// started as a process that quits after its first frame and logs the moment
// of its first presentation on the monotonic clock; each iteration covers
// exec, start-up and that first presentation (not the exit after it).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The monotonic clock the game logs with (std::chrono::steady_clock).
double monotonic() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads the game's log to its end; the moment it says it first presented.
std::optional<double> firstPresentation(int fd) {
    std::string log;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        log.append(buffer, static_cast<size_t>(n));
    }
    const std::string key = "Director: first frame presented at monotonic ";
    const size_t at = log.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::atof(log.c_str() + at + key.size());
}

void BM_StartToFirstFrame(benchmark::State& state) {
    auto writable = std::filesystem::temp_directory_path() / "hexpop-bench-startup";
    std::vector<std::string> args = {HEXPOP_BINARY,  "--headless",     "--frames",       "1",
                                     "--fixed-step", "--writable-dir", writable.string()};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envStore = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    std::vector<char*> env;
    for (auto& e : envStore) {
        env.push_back(e.data());
    }
    env.push_back(nullptr);

    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // The game's log (stdout and stderr) comes back through the pipe.
        posix_spawn_file_actions_adddup2(&files, out[1], 1);
        posix_spawn_file_actions_adddup2(&files, out[1], 2);
        posix_spawn_file_actions_addclose(&files, out[0]);
        const double t0 = monotonic();
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&files);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            state.SkipWithError("could not start the game");
            break;
        }
        const std::optional<double> presented = firstPresentation(out[0]);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !presented) {
            state.SkipWithError("the game did not present a frame and exit cleanly");
            break;
        }
        state.SetIterationTime(*presented - t0);
    }
    std::filesystem::remove_all(writable);
}

BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
