/*
 * Puts free functions in front of one shared AdDecisions and adds the network step, in which the
 * request's generation travels with the callback and returns with the reply.
 */
#include "online/ad/AdUtil.h"

#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"

namespace AdUtil {
namespace {

// Built on first use, so it does not depend on the initialization order of other globals.
AdDecisions& decisions() {
    static AdDecisions d("AdUtil");
    return d;
}

}  // namespace

const State& state() {
    return decisions().state();
}

void requestConfiguration() {
    const auto request = decisions().beginRequest();
    if (!request) {
        return;
    }
    // The JSON body travels as text in the single form field "request".
    platform::HttpClient::getInstance().send(
        platform::HttpRequest::postForm(request->url, {{"request", request->body.dump()}}),
        [generation = request->generation](const platform::HttpResponse& response) {
            // Fetches the shared instance again, so the callback needs to carry only the
            // generation number.
            decisions().applyReply(generation, response);
        });
}

bool applyConfiguration(const std::string& body) {
    return decisions().applyConfiguration(body);
}

void showFullScreenAD(const std::string& scenename) {
    decisions().showFullScreenAD(scenename);
}

void showBannerAD(bool show) {
    decisions().showBannerAD(show);
}

void showExitAd() {
    decisions().showExitAd();
}

double getADHeight() {
    return decisions().getADHeight();
}

void resetForTesting() {
    decisions().reset();
}

void setClockForTesting(std::function<double()> clock) {
    decisions().setClock(std::move(clock));
}

}  // namespace AdUtil
