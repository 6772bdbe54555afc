/*
 * Forwards advertising calls to one shared AdDecisions object and keeps the advertising id beside
 * it. requestConfiguration lets that object decide whether to ask and what to send, posts the
 * body, and hands the reply back with the generation of its request. The id arrives separately
 * through getGoogleAdIdCallback, on Android and elsewhere, and stays empty until then.
 */
#include "online/ad/PageAdUtil.h"

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/services/UserReport.h"
#include "platform/http/HttpClient.h"

namespace PageAdUtil {
namespace {

struct Module {
    AdDecisions decisions{"PageAdUtil"};
    std::optional<std::string> googleAdId;
};

Module& module() {
    // Built on first use; later calls get the same object.
    static Module m;
    return m;
}

}  // namespace

const AdDecisions::State& state() {
    return module().decisions.state();
}

void requestConfiguration() {
    const auto request = module().decisions.beginRequest();
    // An empty result means that nothing is to be sent now, so no post is made.
    if (!request) {
        return;
    }
    platform::HttpClient::getInstance().post(
        request->url, "request=" + request->body.dump(), {},
        [generation = request->generation](const platform::HttpResponse& response) {
            module().decisions.applyReply(generation, response);
        });
}

void showFullScreenAD(const std::string& scenename) {
    module().decisions.showFullScreenAD(scenename);
}

void showBannerAD(bool show) {
    module().decisions.showBannerAD(show);
}

void showExitAd() {
    module().decisions.showExitAd();
}

double getADHeight() {
    return module().decisions.getADHeight();
}

void init() {
    getGoogleAdIdInfo();
}

void getGoogleAdIdInfo() {
    if (isAndroid()) {
        Common::getGoogleAdIdInfo();
        return;
    }
    Common::delayExecute([] { getGoogleAdIdCallback(kFakeGoogleAdId); }, kFakeGoogleAdIdDelay);
}

void getGoogleAdIdCallback(const std::string& adId) {
    xlog("PageAdUtil: advertising id " + adId);
    // Kept before the event is posted, so code that the post runs already finds the id.
    module().googleAdId = adId;
    UserReport::postOneTimeEvent("DeviceActive");
}

std::optional<std::string> getGoogleAdId() {
    return module().googleAdId;
}

void resetForTesting() {
    module().decisions.reset();
    module().googleAdId.reset();
}

void setClockForTesting(std::function<double()> clock) {
    module().decisions.setClock(std::move(clock));
}

}  // namespace PageAdUtil
