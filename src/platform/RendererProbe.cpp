/*
 * Forks a child that opens an accelerated renderer and sends its description back through a pipe
 * as two lines of text, so probing loads the graphics driver into the child and not the caller.
 * probeInChild builds the answer with describeRenderer; probeAcceleratedRenderer reads it until
 * end of file, the size limit or a deadline, then reaps the child and passes the text to
 * parseAnswer. On platforms outside the Unix branch the probe just gives nullopt.
 */
#include "platform/RendererProbe.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/LogSink.h"
#define HEXPOP_PROBE_IN_CHILD 1
#endif

namespace platform {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr int kProbeTimeoutMs = 5000;
// The child cuts its answer to this size, and the parent reads on while it holds no more than
// this, so a full 1024 bytes still leaves a round to see end of file.
constexpr size_t kMaxAnswer = 1024;

}  // namespace

AcceleratedRendererInfo describeRenderer(SDL_Renderer* renderer) {
    AcceleratedRendererInfo info;
    SDL_RendererInfo sdlInfo{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &sdlInfo) != 0 ||
        sdlInfo.name == nullptr) {
        return info;
    }
    info.name = sdlInfo.name;
    if (info.name.rfind("opengl", 0) == 0) {
        using GetString = const unsigned char* (*)(unsigned);
        // Looked up through SDL at run time, so this code needs no link to OpenGL. glGetString
        // gives null when no context is current.
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (getString != nullptr) {
            if (const unsigned char* text = getString(kGlRenderer)) {
                info.driver = reinterpret_cast<const char*>(text);
            }
        }
    }
    return info;
}

#ifdef HEXPOP_PROBE_IN_CHILD

namespace {

// The child: open, describe, answer "name\ndriver\n" and leave at once,
// without running any of the parent's exit handlers.
[[noreturn]] void probeInChild(int out) {
    std::string answer;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              16, 16, SDL_WINDOW_HIDDEN);
        if (window != nullptr) {
            if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
                const AcceleratedRendererInfo info = describeRenderer(r);
                answer = info.name + "\n" + info.driver + "\n";
            }
        }
    }
    // Cutting may lose the last newline, which parseAnswer accepts.
    if (answer.size() > kMaxAnswer) {
        answer.resize(kMaxAnswer);
    }
    size_t written = 0;
    // write may take only part of the bytes; the next round sends the rest.
    while (written < answer.size()) {
        const ssize_t n = ::write(out, answer.data() + written, answer.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<size_t>(n);
    }
    ::_exit(answer.empty() ? 1 : 0);
}

// In "opengl\nllvmpipe\n" the newlines are at 6 and 15, so the driver is the 15 - 6 - 1 = 8
// characters from 7. Without a second newline it runs to the end; an empty text or name gives
// nullopt.
std::optional<AcceleratedRendererInfo> parseAnswer(const std::string& text) {
    const size_t first = text.find('\n');
    if (first == std::string::npos || first == 0) {
        return std::nullopt;
    }
    AcceleratedRendererInfo info;
    info.name = text.substr(0, first);
    const size_t second = text.find('\n', first + 1);
    info.driver = text.substr(first + 1,
                              second == std::string::npos ? std::string::npos : second - first - 1);
    return info;
}

}  // namespace

std::optional<AcceleratedRendererInfo> probeAcceleratedRenderer() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        // The child would share this process's display connection.
        logFormat("Renderer: video already started, no renderer probe");
        return std::nullopt;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        logFormat("Renderer: no pipe for the renderer probe: %s", std::strerror(errno));
        return std::nullopt;
    }
    // fork copies unwritten stdio buffers, and pending output could then appear twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        logFormat("Renderer: cannot start the renderer probe: %s", std::strerror(errno));
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        probeInChild(fds[1]);
    }
    ::close(fds[1]);
    // The parent's own write end has to be closed by now, or read would not report end of file
    // when the child exits.
    std::string answer;
    const Uint64 deadline = SDL_GetTicks64() + kProbeTimeoutMs;
    bool timedOut = false;
    while (answer.size() <= kMaxAnswer) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= deadline) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // Waits only for what is left of the one deadline, so an answer arriving in pieces cannot
        // extend it.
        const int ready = ::poll(&p, 1, static_cast<int>(deadline - now));
        if (ready < 0) {
            break;
        }
        if (ready == 0) {
            continue;
        }
        char buffer[256];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;  // the child has answered and gone
        }
        answer.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    // A hanging child must be killed before waitpid, which would otherwise block on it.
    if (timedOut) {
        logFormat("Renderer: the renderer probe did not answer in time");
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (timedOut) {
        return std::nullopt;
    }
    return parseAnswer(answer);
}

#else

std::optional<AcceleratedRendererInfo> probeAcceleratedRenderer() {
    // No child processes here: without knowing, the software renderer is the safe choice.
    return std::nullopt;
}

#endif

}  // namespace platform
