/*
 * Gathers the level scores whose saved flag is still false, sends them in one request and, once
 * the server has taken them, sets the flags of those levels. The flags in the saved data are what
 * links one upload to the next. The list that was sent travels inside the success callback, so the
 * answer is checked against the request and not against newer scores.
 */
#include "online/socialglue/UpdateMaskScore.h"

#include "engine/core/Common.h"
#include "engine/services/GameSetup.h"
#include "engine/store/DataHelper.h"
#include "online/social/Social.h"
#include "online/socialglue/SocialHelper.h"

namespace UpdateMaskScore {

namespace {

// A missing level count reads as 0, so the loops over the levels make no pass.
int levelCount() {
    return GameSetup::getLevelCount().value_or(0);
}

}  // namespace

std::optional<nlohmann::json> getUpdatainfo() {
    const auto sid = Social::getPlayerFacebookId();
    if (!sid) {
        return std::nullopt;
    }
    nlohmann::json list = nlohmann::json::array();
    for (int level = 1; level <= levelCount(); ++level) {
        const int score = DataHelper::getLevelScore(level);
        if (score > 0 &&
            !DataHelper::getMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, *sid))) {
            list.push_back({{"level", level}, {"score", score}});
        }
    }
    return list;
}

void putUpdateScore() {
    auto list = getUpdatainfo();
    if (!list || !Social::isFacebookLogin()) {
        return;
    }
    // The dereference relies on the check above: getUpdatainfo returns a list only when the id is
    // present.
    const std::string sid = *Social::getPlayerFacebookId();
    Social::socialPutLevelsInfo(
        sid, *list,
        [sid, sent = *list](const std::string&) { PutLevelsInfoSuccessCallback(sid, sent); },
        PutLevelsInfoFailedCallback, TIMEOUT_PUT, SOCIALTYPE);
}

void resetUpdateState(const std::string& sid) {
    for (int level = 1; level <= levelCount(); ++level) {
        DataHelper::setMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, sid), false);
    }
}

void PutLevelsInfoSuccessCallback(const std::string& sid, const nlohmann::json& sent) {
    int marked = 0;
    for (const nlohmann::json& entry : sent) {
        // An entry without a level reads as 0 and is skipped. A missing score reads as -1, which
        // equals no score that was sent, since those are above 0.
        const int level = entry.value("level", 0);
        // A better score made meanwhile stays unsent.
        if (level > 0 && DataHelper::getLevelScore(level) == entry.value("score", -1)) {
            DataHelper::setMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, sid), true);
            ++marked;
        }
    }
    xlog("UpdateMaskScore: the app server took " + std::to_string(marked) + " level scores");
}

void PutLevelsInfoFailedCallback(int reason) {
    xlog("UpdateMaskScore: the level scores were not taken (" + std::to_string(reason) + ")");
}

}  // namespace UpdateMaskScore
