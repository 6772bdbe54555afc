#include "platform/http/HttpFrameHook.h"

#include "platform/Director.h"
#include "platform/http/HttpClient.h"

namespace platform {

void installHttpFrameHook() {
    Director::getInstance().addFrameStartHook([](double) { HttpClient::pumpShared(); });
}

}  // namespace platform
