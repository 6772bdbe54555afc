// The one wiring point: after start-up every required seam of the game is
// set; each seam's check answers for its own seam, and a required seam left
// unset is logged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Composition.h"
#include "DesktopOptions.h"
#include "Startup.h"
#include "engine/services/GameSetup.h"
#include "engine/store/UserDefault.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

// Starts the game headless and offline, and checks the table of seams that Composition exposes.
// One test goes through the full start-up, the other calls unwire and wire directly to see both
// answers of every required seam. The log is captured before either begins, because the
// missing-seam messages are part of what is checked.
class CompositionTest : public ::testing::Test {
protected:
    void SetUp() override { support::captureLog(logs); }
    void TearDown() override {
        // Seams, scenes, director, search paths and settings outlive a test, so each is put back
        // here; otherwise the next test would start from this one's state.
        Composition::unwire();
        LoadingScene::purge();
        StartScene::purge();
        platform::Director::purge();
        platform::FileUtils::getInstance().resetSearchPaths();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        support::releaseLog(logs);
    }
    bool start() {
        DesktopOptions o;
        o.headless = true;
        o.fixedStep = true;
        o.seed = 3;
        o.online = false;
        o.dataRoot = HEXPOP_DATA_ROOT;
        o.writableDir = dir.file("w");
        // The settings are pointed at this test's own folder before start-up, so no earlier saved
        // data is read.
        UserDefault::resetForTesting(o.writableDir + "/");
        return Startup::start(o);
    }
    bool logged(const std::string& part) const { return support::anyLineHas(logs, part); }

    TempDir dir;
    std::vector<std::string> logs;
};

TEST_F(CompositionTest, AfterStartUpEveryRequiredSeamIsSet) {
    ASSERT_TRUE(start());
    for (const Composition::Seam& seam : Composition::seams()) {
        if (seam.required) {
            EXPECT_TRUE(seam.isSet()) << seam.name;
        }
    }
    // The list holds the names of required seams that are unset, so empty means fully wired.
    EXPECT_TRUE(Composition::checkRequiredSeams().empty());
    EXPECT_FALSE(logged("Composition: the required seam"));
}

TEST_F(CompositionTest, EachCheckAnswersForItsSeamAndAnUnsetOneIsLogged) {
    Composition::unwire();
    std::vector<std::string> required;
    for (const Composition::Seam& seam : Composition::seams()) {
        // After unwire the optional seams must be unset too, though only the required ones are
        // collected.
        EXPECT_FALSE(seam.isSet()) << seam.name;
        if (seam.required) {
            required.push_back(seam.name);
        }
    }
    // Vectors compare in order, so the names must come back in the order of seams().
    EXPECT_EQ(Composition::checkRequiredSeams(), required);
    for (const std::string& name : required) {
        EXPECT_TRUE(logged("Composition: the required seam " + name + " is not set")) << name;
    }

    // wire alone, without a start-up, is enough to set the required seams.
    Composition::wire();
    EXPECT_TRUE(Composition::checkRequiredSeams().empty());
}

}  // namespace
