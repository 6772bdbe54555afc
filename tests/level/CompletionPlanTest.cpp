// The plan of the end-of-level automatic firing and the record line of a
// completed level.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "level/AutoShootPlan.h"
#include "level/LevelRecord.h"
#include "level/hud/ScoreRules.h"

namespace {

// Compares the completion arithmetic and the record text with literal expected values, without a
// scene or a director. Only the append test touches the disk, through a temporary file named after
// the process id. GameSceneStateTest.cpp plays the same pauses out in frames, so a change to them
// shifts its dialog times too.
TEST(CompletionPlan, AnglesFollowTheFanAndEndStraightUp) {
    struct Case {
        int n;
        std::vector<double> angles;
    };
    // The fan runs from 120 down to 60 and back, so the end angles come twice in a row at each
    // turn, and the last shot is 90 whatever its place. With n = 14 the thirteenth shot starts a
    // new fan at 120 and the fourteenth becomes 90.
    const std::vector<Case> cases = {
        {0, {}},
        {1, {90}},
        {2, {120, 90}},
        {7, {120, 100, 95, 90, 80, 60, 90}},
        {14, {120, 100, 95, 90, 80, 60, 60, 80, 90, 95, 100, 120, 120, 90}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoShootPlan::angles(c.n), c.angles) << "n = " << c.n;
    }
}

TEST(CompletionPlan, PausesBeforeTheDialog) {
    struct Case {
        int n;
        bool skillFull;
        std::vector<double> pauses;
    };
    // With a full skill bar the first pause is 3.0 - 0.1 n: 2.5 for 5 shots, 0 and so left out for
    // 30.
    const std::vector<Case> cases = {
        {0, false, {1.6, 0.3, 0.5}},  // 2.4 s with no shots left
        {0, true, {3.0, 0.3, 0.5}},  {1, false, {0.2, 0.5}}, {2, false, {0.5}},
        {5, true, {2.5, 0.5}},       {30, true, {0.5}},  // the skill pause would not be positive
    };
    for (const Case& c : cases) {
        std::vector<double> got = AutoShootPlan::pausesAfterShots(c.n, c.skillFull);
        ASSERT_EQ(got.size(), c.pauses.size()) << "n = " << c.n;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.pauses[i], 1e-9) << "n = " << c.n << ", pause " << i;
        }
    }
}

TEST(CompletionPlan, CoinsAreATenthOfTheScoreRoundedDown) {
    EXPECT_EQ(ScoreRules::coinsForScore(995), 99);
    EXPECT_EQ(ScoreRules::coinsForScore(0), 0);
}

TEST(CompletionRecord, LineHasTheRecordForm) {
    EXPECT_EQ(LevelRecord::line({3, 40, 2, 2, 900}),
              "level:3, bubble count:40,remain bullet:2,star:2,score:900, totoal score:900\n");
}

TEST(CompletionRecord, AppendKeepsEarlierLinesAndReportsAnUnwritableFile) {
    namespace fs = std::filesystem;
    const fs::path file =
        fs::temp_directory_path() / ("hexpop-record-" + std::to_string(::getpid()) + ".txt");
    // A leftover file would be appended to and break the exact comparison below.
    fs::remove(file);
    ASSERT_TRUE(LevelRecord::append({1, 10, 0, 1, 500}, file.string()));
    ASSERT_TRUE(LevelRecord::append({2, 12, 3, 3, 1500}, file.string()));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              LevelRecord::line({1, 10, 0, 1, 500}) + LevelRecord::line({2, 12, 3, 3, 1500}));
    fs::remove(file);
    EXPECT_FALSE(LevelRecord::append({1, 1, 1, 1, 1}, "/nonexistent-dir/levelrecord.txt"));
}

}  // namespace
