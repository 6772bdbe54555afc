/*
 * Keeps one success and one failure callback and runs the matching one when a play is reported. On
 * Android play only asks the Java side, whose later report picks the callback; elsewhere play
 * makes the success report itself.
 */
#include "online/ad/VideoAdUtil.h"

#include "engine/core/CommonBridge.h"

namespace VideoAdUtil {
namespace {

struct Callbacks {
    Callback success;
    Callback fail;
};

Callbacks& callbacks() {
    static Callbacks c;
    return c;
}

// A copy runs, so a callback may unregister itself.
void run(const Callback& cb) {
    // An empty callback tests false, so a report with nothing registered does nothing.
    if (Callback copy = cb) {
        copy();
    }
}

}  // namespace

void registerSuccessCallback(Callback cb) {
    callbacks().success = std::move(cb);
}

void registerFailCallback(Callback cb) {
    callbacks().fail = std::move(cb);
}

void unregisterAllCallback() {
    callbacks() = Callbacks{};
}

bool play() {
    if (isAndroid()) {
        return Common::callJavaFunction<bool>(Common::kEngineActivityClass, "playAD", {}, "()Z")
            .value_or(false);
    }
    androidPlayVideoAdSuccess();
    return true;
}

void androidPlayVideoAdSuccess() {
    run(callbacks().success);
}

void androidPlayVideoAdFailed() {
    run(callbacks().fail);
}

}  // namespace VideoAdUtil
