// Every throw of the game's code passes here first: the stack is recorded
// (StackTrace.h) before the runtime starts unwinding it, then the runtime's
// own throw runs. The hook takes the place of the C++ runtime's entry point
// by name, so this file includes no C++ header that declares it.

#include <dlfcn.h>

namespace std {
class type_info;
}

namespace platform {
void recordThrow(const void* exceptionObject, const std::type_info* type);
// Referenced by StackTrace.cpp, so linking the fault handling links the hook.
extern const bool kThrowHookLinked;
const bool kThrowHookLinked = true;
}  // namespace platform

namespace {

using ThrowFunction = void (*)(void*, void*, void (*)(void*));

ThrowFunction runtimeThrow() {
    static const auto real = reinterpret_cast<ThrowFunction>(dlsym(RTLD_NEXT, "__cxa_throw"));
    return real;
}

}  // namespace

extern "C" [[noreturn]] void __cxa_throw(void* thrown, void* type, void (*destroy)(void*)) {
    platform::recordThrow(thrown, static_cast<const std::type_info*>(type));
    runtimeThrow()(thrown, type, destroy);
    __builtin_unreachable();
}
