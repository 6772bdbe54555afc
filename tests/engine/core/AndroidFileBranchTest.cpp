// On Android the store's file moves and the sound accounting's file sizes go
// across the bridge to the app's Java side, as the game on a device needs:
// shipped files are inside the application there, and the activity does
// the moves.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/StoreTestFiles.h"
#include "engine/core/Common.h"
#include "engine/sound/SoundManager.h"
#include "engine/store/FileAccesser.h"
#include "platform/bridge/AndroidBridge.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// The Java side as the app has it: "renameFile" moves the file (or refuses,
// answering false), "getFileSizeFromAssets" measures a shipped file.
class DeviceBridge : public platform::AndroidBridge {
public:
    platform::BridgeResult callStaticMethod(const std::string& classPath, const std::string& method,
                                            const platform::BridgeArgs& args,
                                            const std::string& signature) override {
        calls.push_back(classPath + "." + method + signature);
        if (method == "renameFile" && args.size() == 2) {
            if (!movesFiles) {
                return {true, false};
            }
            std::error_code ec;
            std::filesystem::rename(args[0].get<std::string>(), args[1].get<std::string>(), ec);
            return {true, !ec};
        }
        if (method == "getFileSizeFromAssets" && args.size() == 1) {
            return {true, args[0] == "sound/pop.ogg" ? json(1234) : json(-1)};
        }
        return {};
    }
    std::vector<std::string> calls;
    bool movesFiles = true;
};

class AndroidFileBranchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setAndroidBridge(bridge);
        platform::setSimulatedAndroid(true);
        SoundManager::init();
    }
    void TearDown() override {
        platform::setAndroidBridge(nullptr);
        platform::setSimulatedAndroid(false);
        SoundManager::init();
    }
    std::shared_ptr<DeviceBridge> bridge = std::make_shared<DeviceBridge>();
    TempDir dir;
};

TEST_F(AndroidFileBranchTest, TheStoreMovesItsSaveThroughTheActivity) {
    const std::string path = dir.file("GameConfig.json");
    FileAccesser store(path);
    store.setKeyValue("coin", 8);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{"dur/adiduv/tarvel/MainActivity.renameFile"
                                                       "(Ljava/lang/String;Ljava/lang/String;)Z"}));
    EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 8);

    // A move the activity refuses is a failed save: the old file stays.
    bridge->movesFiles = false;
    store.setKeyValue("coin", 9);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 8);
}

TEST_F(AndroidFileBranchTest, TheSoundAccountingMeasuresShippedEffectsThroughTheBridge) {
    EXPECT_EQ(SoundManager::getSize("sound/pop.ogg"), 1234u);
    EXPECT_EQ(SoundManager::getSize("sound/missing.ogg"), 0u);
    EXPECT_EQ(bridge->calls.front(),
              "com/engine/FileUtil.getFileSizeFromAssets(Ljava/lang/String;)I");
}

}  // namespace
