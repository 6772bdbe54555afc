// The bridge wrappers of Common: desktop fallbacks, and with a fake Java side
// the class paths, methods, signatures and arguments they pass.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/CommonDevice.h"
#include "engine/core/CommonNet.h"
#include "engine/core/DeviceScreen.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/crypto/Digest.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using platform::BridgeArgs;
using platform::BridgeResult;

constexpr const char* kApp = "dur/adiduv/tarvel/MainActivity";
constexpr const char* kOS = "com/engine/OSUtil";
constexpr const char* kNet = "com/engine/network/NetUtil";
constexpr const char* kFile = "com/engine/FileUtil";
const std::string kEngine = Common::kEngineActivityClass;

// Records every call; answers a method from `answers`, or "could not be
// made" for a method it does not know (a method missing on the Java side).
class FakeBridge : public platform::AndroidBridge {
public:
    struct Call {
        std::string classPath, method, signature;
        BridgeArgs args;
    };
    BridgeResult callStaticMethod(const std::string& classPath, const std::string& method,
                                  const BridgeArgs& args, const std::string& signature) override {
        calls.push_back({classPath, method, signature, args});
        auto it = answers.find(method);
        if (it == answers.end()) {
            return {};
        }
        return {true, it->second};
    }
    std::vector<Call> calls;
    std::map<std::string, json> answers;
};

class BridgeWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Common::resetADHeightForTesting();
        Common::setNetworkOverride(std::nullopt);
        savedWidth = DeviceScreen::width;
    }
    void TearDown() override {
        platform::setAndroidBridge(nullptr);
        platform::setSimulatedAndroid(false);
        Common::resetADHeightForTesting();
        Common::setNetworkOverride(std::nullopt);
        DeviceScreen::width = savedWidth;
    }
    std::shared_ptr<FakeBridge> installAndroid() {
        auto fake = std::make_shared<FakeBridge>();
        platform::setAndroidBridge(fake);
        platform::setSimulatedAndroid(true);
        return fake;
    }

    double savedWidth = 0;
};

// Every wrapper that answers, as a JSON value so one table holds them all.
struct Query {
    const char* name;
    std::function<json()> ask;
};

json opt(const std::optional<bool>& v) {
    return v ? json(*v) : json();
}

const std::vector<Query>& queries() {
    static const std::vector<Query> q = {
        {"isVideoADReady", [] { return opt(Common::isVideoADReady()); }},
        {"isAdColonyReady", [] { return opt(Common::isAdColonyReady()); }},
        {"isTextInterstitialADReady", [] { return opt(Common::isTextInterstitialADReady()); }},
        {"isVideoInterstitialADReady", [] { return opt(Common::isVideoInterstitialADReady()); }},
        {"isChartboostReady", [] { return opt(Common::isChartboostReady()); }},
        {"getVersionNumber", [] { return json(Common::getVersionNumber()); }},
        {"getMemoryAvaiable", [] { return json(Common::getMemoryAvaiable()); }},
        {"getMemoryThreshold", [] { return json(Common::getMemoryThreshold()); }},
        {"isLowMemory", [] { return json(Common::isLowMemory()); }},
        {"getThreadId", [] { return json(Common::getThreadId()); }},
        {"isSupportETC1", [] { return json(Common::isSupportETC1()); }},
        {"getModel", [] { return json(Common::getModel()); }},
        {"getReleaseVersion", [] { return json(Common::getReleaseVersion()); }},
        {"getIncreaseVersion", [] { return json(Common::getIncreaseVersion()); }},
        {"getSDKInt", [] { return json(Common::getSDKInt()); }},
        {"getManufacturer", [] { return json(Common::getManufacturer()); }},
        {"getDeviceId", [] { return json(Common::getDeviceId()); }},
    };
    return q;
}

// The fixed answers off Android; a failed call on Android gives the same.
const std::map<std::string, json>& fallbacks() {
    static const std::map<std::string, json> f = {
        {"isVideoADReady", nullptr},
        {"isAdColonyReady", nullptr},
        {"isTextInterstitialADReady", nullptr},
        {"isVideoInterstitialADReady", nullptr},
        {"isChartboostReady", nullptr},
        {"getVersionNumber", 0},
        {"getMemoryAvaiable", -1},
        {"getMemoryThreshold", -1},
        {"isLowMemory", false},
        {"getThreadId", -1},
        {"isSupportETC1", true},
        {"getModel", "PC"},
        {"getReleaseVersion", "DesktopOS"},
        {"getIncreaseVersion", "Stable"},
        {"getSDKInt", 0},
        {"getManufacturer", "PC"},
        {"getDeviceId", platform::crypto::md5Hex("hexpop-desktop-device")},
    };
    return f;
}

TEST_F(BridgeWrapperTest, DesktopGivesTheFixedFallbacks) {
    for (const auto& q : queries()) {
        SCOPED_TRACE(q.name);
        EXPECT_EQ(q.ask(), fallbacks().at(q.name));
    }
    const std::string random = Common::secureRandom();
    const double f = std::stod(random);
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
    EXPECT_NE(Common::secureRandom(), random);
    EXPECT_EQ(Common::getDeviceId().size(), 32u);
}

TEST_F(BridgeWrapperTest, DesktopMakesNoBridgeCall) {
    auto fake = std::make_shared<FakeBridge>();
    platform::setAndroidBridge(fake);  // installed, but not on Android
    for (const auto& q : queries()) {
        q.ask();
    }
    Common::showBannerAD(true);
    Common::showVideoAd();
    Common::showTextInterstitialAD("MapScene");
    Common::showExitDialog();
    Common::setUserIdToAndroid("id");
    Common::setProcessTouchEvent(false);
    Common::getADHeight();
    Common::secureRandom();
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(BridgeWrapperTest, DesktopBannerHeightFollowsTheScreenWidthAndIsKept) {
    DeviceScreen::width = 1080;
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 135);
    Common::resetADHeightForTesting();
    DeviceScreen::width = 720;
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 90);
    DeviceScreen::width = 1080;
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 90);  // kept
}

TEST_F(BridgeWrapperTest, DesktopFileWrappersUseTheFileSystem) {
    TempDir dir;
    const std::string from = dir.write("a.txt", "12345");
    EXPECT_EQ(Common::getFileSize(from), 5u);
    EXPECT_TRUE(Common::renameFile(from, dir.file("b.txt")));
    EXPECT_FALSE(Common::isFileExists(from));
    EXPECT_TRUE(Common::isFileExists(dir.file("b.txt")));
    EXPECT_EQ(Common::getFileSize(dir.file("missing.txt")), std::nullopt);
}

// What each wrapper sends across the bridge on Android.
TEST_F(BridgeWrapperTest, AndroidCallsNameTheirClassMethodAndSignature) {
    auto fake = installAndroid();
    const struct {
        std::function<void()> call;
        std::string classPath, method, signature;
        BridgeArgs args;
    } cases[] = {
        {[] { Common::showBannerAD(true); }, kApp, "showBannerAd", "(Z)V", {true}},
        {[] { Common::getADHeight(); }, kApp, "getADHeight", "()I", {}},
        {[] { Common::showVideoAd(); }, kApp, "showVideoAd", "(Z)V", {false}},
        {[] { Common::isVideoADReady(); }, kApp, "isVideoADReady", "()Z", {}},
        {[] { Common::showColonyAd(); }, kApp, "showColonyAd", "()V", {}},
        {[] { Common::isAdColonyReady(); }, kApp, "isAdColonyADReady", "()Z", {}},
        {[] { Common::showTextInterstitialAD("MapScene"); },
         kApp,
         "showTextInterstitialAD",
         "(Ljava/lang/String;)V",
         {"MapScene"}},
        {[] { Common::isTextInterstitialADReady(); }, kApp, "isTextInterstitialADReady", "()Z", {}},
        {[] { Common::showVideoInterstitialAD("StartScene"); },
         kApp,
         "showVideoInterstitialAD",
         "(Ljava/lang/String;)V",
         {"StartScene"}},
        {[] { Common::isVideoInterstitialADReady(); },
         kApp,
         "isVideoInterstitialADReady",
         "()Z",
         {}},
        {[] { Common::isChartboostReady(); }, kApp, "isChartboostReady", "()Z", {}},
        {[] { Common::showChartboostAD(); }, kApp, "showChartboost", "()V", {}},
        {[] { Common::showExitDialog(); }, kApp, "showExitDialog2", "()V", {}},
        {[] { Common::showLoadingBackground(false); },
         kApp,
         "showLoadingBackground",
         "(Z)V",
         {false}},
        {[] { Common::renameFile("a", "b"); },
         kApp,
         "renameFile",
         "(Ljava/lang/String;Ljava/lang/String;)Z",
         {"a", "b"}},
        {[] { Common::getVersionNumber(); }, kOS, "getVersionCode", "()I", {}},
        {[] { Common::getMemoryAvaiable(); }, kOS, "getMemoryAvaiable", "()I", {}},
        {[] { Common::getMemoryThreshold(); }, kOS, "getMemoryThreshold", "()I", {}},
        {[] { Common::isLowMemory(); }, kOS, "isLowMemory", "()Z", {}},
        {[] { Common::getThreadId(); }, kOS, "getTid", "()I", {}},
        {[] { Common::isNetworkConnect(); }, kNet, "isNetworkAvailable", "()Z", {}},
        {[] { Common::getFileSize("level_1.mp"); },
         kFile,
         "getFileSizeFromAssets",
         "(Ljava/lang/String;)I",
         {"level_1.mp"}},
        {[] { Common::isSupportETC1(); }, kEngine, "isSupportETC1", "()Z", {}},
        {[] { Common::getModel(); }, kEngine, "getModel", "()Ljava/lang/String;", {}},
        {[] { Common::getReleaseVersion(); },
         kEngine,
         "getReleaseVersion",
         "()Ljava/lang/String;",
         {}},
        {[] { Common::getIncreaseVersion(); },
         kEngine,
         "getIncreaseVersion",
         "()Ljava/lang/String;",
         {}},
        {[] { Common::getSDKInt(); }, kEngine, "getSDKInt", "()I", {}},
        {[] { Common::getManufacturer(); }, kEngine, "getManufacturer", "()Ljava/lang/String;", {}},
        {[] { Common::getDeviceId(); }, kEngine, "getDeviceId", "()Ljava/lang/String;", {}},
        {[] { Common::secureRandom(); }, kEngine, "secureRandomString", "()Ljava/lang/String;", {}},
        {[] { Common::setUserIdToAndroid("u1"); },
         kEngine,
         "setUserId",
         "(Ljava/lang/String;)V",
         {"u1"}},
        {[] { Common::setNeedShowAndroidLoading(true); },
         kEngine,
         "setNeedShowLoading",
         "(Z)V",
         {true}},
        {[] { Common::setProcessTouchEvent(true); },
         kEngine,
         "setProcessTouchEvent",
         "(Z)V",
         {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        fake->calls.clear();
        c.call();
        ASSERT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(fake->calls[0].classPath, c.classPath);
        EXPECT_EQ(fake->calls[0].method, c.method);
        EXPECT_EQ(fake->calls[0].signature, c.signature);
        EXPECT_EQ(fake->calls[0].args, c.args);
    }
}

TEST_F(BridgeWrapperTest, AndroidAnswersPassThrough) {
    auto fake = installAndroid();
    fake->answers = {
        {"isVideoADReady", true},   {"isChartboostReady", false},   {"getVersionCode", 42},
        {"getMemoryAvaiable", 512}, {"isLowMemory", true},          {"getTid", 7},
        {"isSupportETC1", false},   {"getModel", "Pixel"},          {"getSDKInt", 33},
        {"getDeviceId", "abc"},     {"secureRandomString", "r4nd"}, {"isNetworkAvailable", false},
    };
    EXPECT_EQ(Common::isVideoADReady(), true);
    EXPECT_EQ(Common::isChartboostReady(), false);
    EXPECT_EQ(Common::getVersionNumber(), 42);
    EXPECT_EQ(Common::getMemoryAvaiable(), 512);
    EXPECT_TRUE(Common::isLowMemory());
    EXPECT_EQ(Common::getThreadId(), 7);
    EXPECT_FALSE(Common::isSupportETC1());
    EXPECT_EQ(Common::getModel(), "Pixel");
    EXPECT_EQ(Common::getSDKInt(), 33);
    EXPECT_EQ(Common::getDeviceId(), platform::crypto::md5Hex("abc"));
    EXPECT_EQ(Common::secureRandom(), "r4nd");
    EXPECT_EQ(Common::isNetworkConnect(), false);

    fake->answers["getVersionCode"] = "57";  // a version code given as text
    EXPECT_EQ(Common::getVersionNumber(), 57);
}

TEST_F(BridgeWrapperTest, AndroidInterstitialReadinessIsLogged) {
    auto fake = installAndroid();
    fake->answers = {{"isTextInterstitialADReady", true}};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Common::isTextInterstitialADReady(), true);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("call isInterstitialADReady ok"),
              std::string::npos);
}

// A method missing on the Java side: the same fixed values, or absent.
TEST_F(BridgeWrapperTest, AndroidFailedCallsGiveTheFallbacks) {
    auto fake = installAndroid();
    for (const auto& q : queries()) {
        SCOPED_TRACE(q.name);
        EXPECT_EQ(q.ask(), fallbacks().at(q.name));
    }
    EXPECT_EQ(Common::isNetworkConnect(), std::nullopt);
    EXPECT_FALSE(Common::renameFile("a", "b"));
    EXPECT_EQ(Common::getFileSize("a"), std::nullopt);
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 0);
    const double f = std::stod(Common::secureRandom());  // falls back to the local generator
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
}

// An answer of the wrong type is treated like a failed call.
TEST_F(BridgeWrapperTest, AndroidAnswersOfTheWrongTypeGiveTheFallbacks) {
    auto fake = installAndroid();
    fake->answers = {{"getModel", 12},
                     {"isLowMemory", "yes"},
                     {"getSDKInt", 2.5},
                     {"getVersionCode", "new"},
                     {"isVideoADReady", nullptr}};
    EXPECT_EQ(Common::getModel(), "PC");
    EXPECT_FALSE(Common::isLowMemory());
    EXPECT_EQ(Common::getSDKInt(), 0);
    EXPECT_EQ(Common::getVersionNumber(), 0);
    EXPECT_EQ(Common::isVideoADReady(), std::nullopt);
}

TEST_F(BridgeWrapperTest, AndroidBannerHeightIsKeptOnlyOnceAboveZero) {
    auto fake = installAndroid();
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 0);  // failed: nothing kept
    fake->answers["getADHeight"] = 0;
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 0);  // not yet known
    fake->answers["getADHeight"] = 150;
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 150);
    fake->calls.clear();
    fake->answers["getADHeight"] = 99;
    EXPECT_DOUBLE_EQ(Common::getADHeight(), 150);
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(BridgeWrapperTest, ForcedNetworkAnswerWinsOnEveryBuild) {
    EXPECT_EQ(Common::isNetworkConnect(), Common::hostHasNetwork());
    Common::setNetworkOverride(false);
    EXPECT_EQ(Common::isNetworkConnect(), false);
    Common::setNetworkOverride(true);
    EXPECT_EQ(Common::isNetworkConnect(), true);
    auto fake = installAndroid();
    fake->answers["isNetworkAvailable"] = false;
    EXPECT_EQ(Common::isNetworkConnect(), true);
    EXPECT_TRUE(fake->calls.empty());
    Common::setNetworkOverride(std::nullopt);
    EXPECT_EQ(Common::isNetworkConnect(), false);
}

TEST_F(BridgeWrapperTest, IsAndroidFollowsThePlatform) {
    EXPECT_FALSE(isAndroid());
    platform::setSimulatedAndroid(true);
    EXPECT_TRUE(isAndroid());
}

}  // namespace
