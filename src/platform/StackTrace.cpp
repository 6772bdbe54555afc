#include "platform/StackTrace.h"

#include <execinfo.h>

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

#include <elfutils/libdwfl.h>
#include <unistd.h>

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace platform {
namespace {

constexpr int kMaxFrames = 64;

struct Recorded {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    int count = 0;
    std::array<void*, kMaxFrames> frames{};
};

// The latest throws of this thread, oldest overwritten first: a fault may be
// caught after other exceptions were thrown and handled while it unwound.
struct ThrowLog {
    std::array<Recorded, 4> slots;
    std::size_t next = 0;
};

thread_local ThrowLog throwLog;

}  // namespace

// Defined beside the throw hook (ThrowHook.cpp).
extern const bool kThrowHookLinked;

void recordThrow(const void* object, const std::type_info* type) {
    Recorded& slot = throwLog.slots[throwLog.next];
    throwLog.next = (throwLog.next + 1) % throwLog.slots.size();
    slot.object = object;
    slot.type = type;
    slot.count = backtrace(slot.frames.data(), kMaxFrames);
}

namespace {

// "#3 Ns::f(int) at src/a.cpp:12". The symbol table's name is the fully
// qualified one; code inlined into a frame has only its debug name.
std::string frameLine(std::size_t index, const backward::ResolvedTrace& t,
                      const backward::ResolvedTrace::SourceLoc& at, bool inlined) {
    std::string function = inlined || t.object_function.empty() ? at.function : t.object_function;
    if (function.empty()) {
        function = "???";
    }
    std::string line = "#" + std::to_string(index) + " " + function;
    if (!at.filename.empty()) {
        line += " at " + at.filename + ":" + std::to_string(at.line);
    } else if (!t.object_filename.empty()) {
        line += " in " + t.object_filename;
    }
    return line;
}

// The callback boundary that runs game code: frames beyond it are the
// frame loop's dispatch, the same for every fault, and resolving them can
// be slow (code without debug information makes the resolver scan every
// compilation unit), so a trace ends there.
bool isBoundary(const backward::ResolvedTrace& t) {
    return t.object_function.rfind("platform::guardCall(", 0) == 0;
}

// The modules of this process, to tell whether an address lies in code with
// debug information. The full resolver searches every compilation unit for
// an address that has none (code from a library built without it), which
// takes seconds in a large binary; such a frame gets the symbol table's
// name and its module instead.
class ModuleIndex {
public:
    ModuleIndex() {
        callbacks_.find_elf = dwfl_linux_proc_find_elf;
        callbacks_.find_debuginfo = dwfl_standard_find_debuginfo;
        handle_.reset(dwfl_begin(&callbacks_));
        if (handle_) {
            dwfl_report_begin(handle_.get());
            const int r = dwfl_linux_proc_report(handle_.get(), getpid());
            dwfl_report_end(handle_.get(), nullptr, nullptr);
            if (r < 0) {
                handle_.reset();
            }
        }
    }

    // False when the address has no compilation unit; `t` then holds what
    // the symbol table says.
    bool hasDebugInfo(void* address, backward::ResolvedTrace& t) const {
        if (!handle_) {
            return false;
        }
        const auto addr = reinterpret_cast<Dwarf_Addr>(address);
        Dwfl_Module* module = dwfl_addrmodule(handle_.get(), addr);
        if (module == nullptr) {
            return false;
        }
        Dwarf_Addr bias = 0;
        if (dwfl_module_addrdie(module, addr, &bias) != nullptr) {
            return true;
        }
        if (const char* name = dwfl_module_info(module, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr)) {
            t.object_filename = name;
        }
        if (const char* symbol = dwfl_module_addrname(module, addr)) {
            t.object_function = demangler_.demangle(symbol);
        }
        return false;
    }

private:
    struct End {
        void operator()(Dwfl* d) const { dwfl_end(d); }
    };
    Dwfl_Callbacks callbacks_{};
    std::unique_ptr<Dwfl, End> handle_;
    mutable backward::details::demangler demangler_;
};

// The frame of a return address, named as far as the binary tells.
backward::ResolvedTrace resolveFrame(void* returnAddress, std::size_t index) {
    static backward::TraceResolver resolver;
    static const ModuleIndex modules;
    // A return address points after its call; one byte back is the call's line.
    void* call = static_cast<char*>(returnAddress) - 1;
    backward::ResolvedTrace t{backward::Trace(call, index)};
    if (modules.hasDebugInfo(call, t)) {
        t = resolver.resolve(t);
    }
    return t;
}

std::mutex& resolverMutex() {
    static std::mutex m;
    return m;
}

// Names and source lines of the return addresses from `skip` on, up to the
// callback boundary. The resolvers read the debug information once and are
// kept.
std::string symbolise(void* const* frames, int count, int skip) {
    std::lock_guard<std::mutex> lock(resolverMutex());
    std::string out;
    std::size_t index = 0;
    for (int i = skip; i < count; ++i) {
        const backward::ResolvedTrace t = resolveFrame(frames[i], index);
        // Code inlined into this frame comes first, then the functions it was
        // inlined into, each a frame of its own; the outermost is the symbol.
        const bool inlined = !t.inliners.empty();
        out += frameLine(index++, t, t.source, inlined) + '\n';
        for (std::size_t k = 0; k < t.inliners.size(); ++k) {
            out += frameLine(index++, t, t.inliners[k], k + 1 < t.inliners.size()) + '\n';
        }
        if (isBoundary(t)) {
            break;
        }
    }
    return out;
}

// The frames of the throw machinery come first: the recording, the throw
// hook and, in a sanitizer build, its interceptor. The trace starts after
// the hook; two frames when it cannot be told.
int firstFrameAfterTheHook(const Recorded& r) {
    constexpr int kLookAhead = 6;
    std::lock_guard<std::mutex> lock(resolverMutex());
    for (int i = 0; i < r.count && i < kLookAhead; ++i) {
        if (resolveFrame(r.frames[i], 0).object_function == "__cxa_throw") {
            return i + 1;
        }
    }
    return 2;
}

std::string symbolised(const Recorded& r) {
    return symbolise(r.frames.data(), r.count, firstFrameAfterTheHook(r));
}

}  // namespace

std::string currentStackTrace() {
    std::array<void*, kMaxFrames> frames{};
    const int count = backtrace(frames.data(), kMaxFrames);
    return symbolise(frames.data(), count, 1);
}

std::optional<std::string> thrownStackTrace(const std::type_info& type,
                                            const void* exceptionObject) {
    if (!kThrowHookLinked) {
        return std::nullopt;
    }
    // Newest first: a freed exception's address is soon used by the next one.
    const std::size_t n = throwLog.slots.size();
    for (std::size_t k = 1; k <= n; ++k) {
        Recorded& r = throwLog.slots[(throwLog.next + n - k) % n];
        if (r.count > 0 && r.type != nullptr && *r.type == type &&
            (exceptionObject == nullptr || r.object == exceptionObject)) {
            std::string trace = symbolised(r);
            r.count = 0;
            return trace;
        }
    }
    return std::nullopt;
}

}  // namespace platform
