#include "online/social/Social.h"

#include "engine/core/Common.h"
#include "engine/core/XLog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

namespace Social {

namespace {

constexpr double kLoginErrorDelay = 0.2;

struct State {
    std::optional<nlohmann::json> testFile;
    bool loggedIn = false;
    nlohmann::json player;
    Done loginSuccess;
    Failed loginFail;
    platform::ScheduleHandle pendingLogin = 0;
};

State& state() {
    static State s;
    return s;
}

const nlohmann::json& testFile() {
    State& s = state();
    if (!s.testFile) {
        // From the shipped data root only: a downloaded package never sets it.
        const std::string path =
            platform::FileUtils::getInstance().getDataRoot() + "/socialtest.json";
        auto text = platform::FileUtils::fileExists(path) ? platform::FileUtils::readWholeFile(path)
                                                          : std::nullopt;
        nlohmann::json content =
            text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!content.is_object()) {
            XLog::info(text ? "Social: socialtest.json is not a JSON object; no test settings"
                            : "Social: no socialtest.json; no test settings");
            content = nlohmann::json::object();
        }
        s.testFile = std::move(content);
    }
    return *s.testFile;
}

void cancelPendingLogin() {
    State& s = state();
    if (s.pendingLogin != 0 && platform::Director::getInstance().isInitialised()) {
        platform::Director::getInstance().getScheduler().unschedule(s.pendingLogin);
    }
    s.pendingLogin = 0;
}

int failReason() {
    const nlohmann::json reason = testSetting("LoginFailReason", ERROR_NETWORKTIMEOUT);
    return reason.is_number_integer() ? reason.get<int>() : ERROR_NETWORKTIMEOUT;
}

// The reply of the social side: success sets the flag and the player's record;
// an error reaches the failure handler registered when it arrived, 0.2 s later.
void simulateLogin() {
    State& s = state();
    s.pendingLogin = 0;
    if (testSetting("LoginSuccess", false) == true) {
        s.loggedIn = true;
        s.player = testSetting("FacebookPlayerInfo", nlohmann::json::object());
        if (s.loginSuccess) {
            s.loginSuccess();
        }
        return;
    }
    Failed fail = s.loginFail;
    const int reason = failReason();
    Common::delayExecute(
        [fail, reason] {
            if (fail) {
                fail(reason);
            }
        },
        kLoginErrorDelay);
}

}  // namespace

nlohmann::json testSetting(const std::string& key, const nlohmann::json& fallback) {
    const nlohmann::json& file = testFile();
    auto it = file.find(key);
    return it == file.end() ? fallback : *it;
}

bool isNetworkConnect() {
    return testSetting("NetworkConnect", false) == true;
}

bool isFacebookLogin() {
    return state().loggedIn;
}

std::string getPlayerFacebookId() {
    const nlohmann::json& player = state().player;
    auto it = player.is_object() ? player.find("sid") : player.end();
    return it != player.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void registerFacebookLoginCallback(Done success, Failed fail) {
    state().loginSuccess = std::move(success);
    state().loginFail = std::move(fail);
}

void facebookLogin(int /*timeout*/, bool ensureSession) {
    if (!ensureSession && isFacebookLogin()) {
        XLog::info("Social: Don't repeatedly call the login");
        return;
    }
    cancelPendingLogin();
    const nlohmann::json delay = testSetting("LoginTimeDelay", -1);
    const double seconds = delay.is_number() ? delay.get<double>() : -1;
    if (seconds < 0) {
        simulateLogin();
        return;
    }
    state().pendingLogin = Common::delayExecute([] { simulateLogin(); }, seconds);
}

void ensureOpenFacebookSession(int timeout) {
    if (!isFacebookLogin()) {
        XLog::info("Social: no stored log-in to re-open");
        return;
    }
    facebookLogin(timeout, true);
}

void facebookLogout(Done success, Done /*fail*/, int /*timeout*/) {
    if (!isFacebookLogin()) {
        XLog::info("Social: Need FacebookLogin");
        return;
    }
    State& s = state();
    s.loggedIn = false;
    s.player = nlohmann::json();
    cancelPendingLogin();
    if (success) {
        success();
    }
}

void resetForTesting() {
    cancelPendingLogin();
    state() = State{};
}

}  // namespace Social
