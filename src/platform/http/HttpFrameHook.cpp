#include "platform/http/HttpFrameHook.h"

#include "platform/Director.h"
#include "platform/http/HttpClient.h"

namespace platform {

void installHttpFrameHook() {
    // Completions wake a sleeping loop, so the hook needs no frame of its own.
    HttpClient::setEventWaker(&Director::wakeUp);
    Director::getInstance().addFrameStartHook([](double) { HttpClient::pumpShared(); }, false);
}

}  // namespace platform
