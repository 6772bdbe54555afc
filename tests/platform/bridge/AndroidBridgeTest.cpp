/*
 * Checks how calls to static Java methods are routed: the free function callStaticMethod() passes
 * them to the bridge installed with setAndroidBridge(), and the desktop bridge answers when none
 * is. A recording fake shows that class, method, signature and arguments arrive unchanged, and
 * that an exception becomes a result that is not ok. The installed bridge is state shared by the
 * whole process, so BridgeTest restores the desktop after a test.
 */
#include "platform/bridge/AndroidBridge.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/bridge/DesktopBridge.h"

namespace platform {
namespace {

// Records what it is asked and answers with a set result.
class RecordingBridge : public AndroidBridge {
public:
    // One received call, copied so that a test can inspect it after the call has returned.
    struct Call {
        std::string classPath, methodName, signature;
        BridgeArgs args;
    };

    BridgeResult callStaticMethod(const std::string& classPath, const std::string& methodName,
                                  const BridgeArgs& args, const std::string& signature) override {
        // Recorded before the throw, so a failing call is listed too.
        calls.push_back({classPath, methodName, signature, args});
        if (throws) {
            throw std::runtime_error("no such method");
        }
        return answer;
    }

    std::vector<Call> calls;
    // Ok with a 7, which the desktop bridge's null result cannot be mistaken for.
    BridgeResult answer{true, nlohmann::json(7)};
    bool throws = false;
};

// Every test leaves the desktop bridge installed and the simulation off.
class BridgeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Without this a fake from one test would answer the calls of the next.
        setAndroidBridge(nullptr);
        setSimulatedAndroid(false);
    }
};

TEST_F(BridgeTest, DesktopBuildIsNotAndroid) {
    EXPECT_FALSE(isAndroid());
}

TEST_F(BridgeTest, DesktopAnswersEveryCallNotOkQuietly) {
    const struct {
        const char* classPath;
        const char* method;
        BridgeArgs args;
        const char* signature;
    } cases[] = {
        {"dur/adiduv/tarvel/MainActivity", "getADHeight", {}, "()I"},
        {"dur/adiduv/tarvel/MainActivity", "showBannerAd", {true}, "(Z)V"},
        {"com/engine/OSUtil", "getVersionCode", {}, "()I"},
        {"com/engine/FileUtil", "getFileSizeFromAssets", {"level_1.mp"}, "(Ljava/lang/String;)I"},
    };
    // The cases vary the arguments (none, a boolean, a string) and the return type (int, void);
    // the answer must be the same, with nothing printed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        ::testing::internal::CaptureStdout();
        const BridgeResult r = callStaticMethod(c.classPath, c.method, c.args, c.signature);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.result.is_null());
    }
}

TEST_F(BridgeTest, InstalledBridgeReceivesTheCallAsGiven) {
    auto fake = std::make_shared<RecordingBridge>();
    setAndroidBridge(fake);

    const BridgeArgs args{"old.tmp", 42, 2.5, false, 1001};  // 1001: a callback id
    // The arguments differ from the two strings the signature names, and still pass through:
    // matching one against the other is not done on the way to the bridge.
    const BridgeResult r = callStaticMethod("dur/adiduv/tarvel/MainActivity", "renameFile", args,
                                            "(Ljava/lang/String;Ljava/lang/String;)Z");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, 7);
    ASSERT_EQ(fake->calls.size(), 1u);
    const auto& call = fake->calls[0];
    EXPECT_EQ(call.classPath, "dur/adiduv/tarvel/MainActivity");
    EXPECT_EQ(call.methodName, "renameFile");
    EXPECT_EQ(call.signature, "(Ljava/lang/String;Ljava/lang/String;)Z");
    EXPECT_EQ(call.args, args);
    // nlohmann::json counts 42 and 42.0 as equal, so the comparison above would not notice an
    // integer turned into a floating-point number.
    EXPECT_TRUE(call.args[1].is_number_integer());
    EXPECT_TRUE(call.args[3].is_boolean());
    EXPECT_EQ(&getAndroidBridge(), fake.get());
}

TEST_F(BridgeTest, InstallingReturnsThePreviousAndNullRestoresTheDesktop) {
    auto first = std::make_shared<RecordingBridge>();
    auto second = std::make_shared<RecordingBridge>();
    // The first bridge replaced is the built-in one, handed back as a shared pointer like any
    // other.
    const auto desktop = setAndroidBridge(first);
    EXPECT_NE(dynamic_cast<DesktopBridge*>(desktop.get()), nullptr);
    EXPECT_EQ(setAndroidBridge(second), first);
    EXPECT_EQ(setAndroidBridge(nullptr), second);
    // Neither fake may see this call; their empty lists below show that the desktop answered it.
    EXPECT_FALSE(callStaticMethod("com/engine/OSUtil", "getTid", {}, "()I").ok);
    EXPECT_TRUE(first->calls.empty());
    EXPECT_TRUE(second->calls.empty());
}

TEST_F(BridgeTest, ThrowingImplementationIsAnsweredNotOk) {
    auto fake = std::make_shared<RecordingBridge>();
    fake->throws = true;
    setAndroidBridge(fake);
    ::testing::internal::CaptureStdout();
    const BridgeResult r = callStaticMethod("com/engine/OSUtil", "isLowMemory", {}, "()Z");
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(r.ok);
    // The exception does not reach the caller, so the log has to name the method that failed.
    EXPECT_NE(log.find("isLowMemory"), std::string::npos);
}

TEST_F(BridgeTest, ImplementationMayReplaceItselfDuringACall) {
    // The bridge being called must outlive its own replacement.
    class SelfReplacing : public AndroidBridge {
    public:
        BridgeResult callStaticMethod(const std::string&, const std::string&, const BridgeArgs&,
                                      const std::string&) override {
            // The installed pointer was the last one outside the call, so this object would be
            // destroyed here unless callStaticMethod() holds its own reference while calling.
            setAndroidBridge(nullptr);
            return {true, marker};
        }
        // Read after the replacement; being a member, it would be gone with the object.
        std::string marker = "still alive";
    };
    setAndroidBridge(std::make_shared<SelfReplacing>());
    const BridgeResult r = callStaticMethod("com/engine/OSUtil", "getTid", {}, "()I");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.result, "still alive");
    // The replacement takes effect from the next call on, which the desktop answers.
    EXPECT_FALSE(callStaticMethod("com/engine/OSUtil", "getTid", {}, "()I").ok);
}

}  // namespace
}  // namespace platform
