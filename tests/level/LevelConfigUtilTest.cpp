// Level configuration lookups, the refusal of unplayable entries, and the
// shipped "levelconfig.json" against the shipped levels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/LevelConfigUtil.h"
#include "platform/FileUtils.h"

namespace {

using nlohmann::json;

// Feeds LevelConfigUtil both made-up JSON and the shipped data, and checks its lookups, its
// refusals and what it logs. The fixture's tests share three entries put in by SetUp, the refusal
// tests use entries of their own, and the last test reads the real files through a search path.
// The content is static and outlives a test, so every test that replaces it ends with a reset.
// Levels count from 1: level n is the n-th entry of the list.
class LevelConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 1 has all the keys read below, level 2 an empty bullet colour list, and level 3 no
        // such list and star scores of 0. The third entry is refused as a configuration but still
        // counted by getLevelCount.
        LevelConfigUtil::setContentForTesting(json::parse(R"([
            {"start1": 100, "start2": 200, "start3": 300, "bc": 20, "background": "bg1.png",
             "bulletcolor": ["10000000.png", "20000000.png"], "top": "top1.png",
             "color": [1, 2, 3], "coin": [5, 10, 15]},
            {"start1": 150, "start2": 250, "start3": 350, "bc": 25, "background": "bg2.png",
             "bulletcolor": []},
            {"start1": 0, "start2": 0, "start3": 0, "bc": 20, "background": "bg3.png"}
        ])"));
    }
    void TearDown() override { LevelConfigUtil::reset(); }
};

TEST_F(LevelConfigTest, GettersReadTheLevelsObject) {
    EXPECT_EQ(LevelConfigUtil::getStart1Score(1), 100);
    EXPECT_EQ(LevelConfigUtil::getStart2Score(2), 250);
    EXPECT_EQ(LevelConfigUtil::getStart3Score(1), 300);
    EXPECT_EQ(LevelConfigUtil::getBubbleCount(2), 25);
    EXPECT_EQ(LevelConfigUtil::getBackground(1), "bg1.png");
    EXPECT_EQ(LevelConfigUtil::getBulletColor(1),
              (std::vector<std::string>{"10000000.png", "20000000.png"}));
    // An empty list and a missing key stay apart: level 2 gives an empty vector, level 3 no value
    // at all.
    EXPECT_EQ(LevelConfigUtil::getBulletColor(2), std::vector<std::string>{});
    EXPECT_EQ(LevelConfigUtil::getBulletColor(3), std::nullopt);
    EXPECT_EQ(LevelConfigUtil::getBackgroundTop(1), json("top1.png"));
    EXPECT_EQ(LevelConfigUtil::getBackgroundColor(1), json({1, 2, 3}));
    // The level comes first here and the stars second. Stars count from 1, so two stars take the
    // 10 of [5, 10, 15], and a fourth has no place in the list.
    EXPECT_EQ(LevelConfigUtil::getCoinByStar(1, 2), json(10));
    EXPECT_EQ(LevelConfigUtil::getCoinByStar(1, 4), std::nullopt);
    EXPECT_EQ(LevelConfigUtil::getLevelCount(), 3u);
}

TEST_F(LevelConfigTest, StarScoreIsOnlyForOneToThreeStars) {
    struct Case {
        int stars;
        std::optional<int> score;
    };
    for (const Case& c : {Case{0, std::nullopt}, Case{1, 100}, Case{2, 200}, Case{3, 300},
                          Case{4, std::nullopt}, Case{-1, std::nullopt}}) {
        // The stars come first and the level second, the reverse of getCoinByStar. This lookup and
        // the one on the checked configuration must agree for every case.
        EXPECT_EQ(LevelConfigUtil::getStarScore(c.stars, 1), c.score) << c.stars;
        EXPECT_EQ(LevelConfigUtil::getLevelConfig(1)->starScore(c.stars), c.score) << c.stars;
    }
}

TEST_F(LevelConfigTest, LevelsWithoutAnEntryHaveNothing) {
    // 0 and -1 lie below the first level, 4 just past the three entries. Turning a level into an
    // index without a range check would read outside the list.
    for (int level : {0, -1, 4, 1000}) {
        EXPECT_EQ(LevelConfigUtil::getLevel(level), std::nullopt) << level;
        EXPECT_EQ(LevelConfigUtil::getStart3Score(level), std::nullopt) << level;
        EXPECT_EQ(LevelConfigUtil::getLevelConfig(level), std::nullopt) << level;
    }
}

TEST_F(LevelConfigTest, TheCheckedConfigurationCarriesEveryKey) {
    const auto c = LevelConfigUtil::getLevelConfig(1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->start1, 100);
    EXPECT_EQ(c->start2, 200);
    EXPECT_EQ(c->start3, 300);
    EXPECT_EQ(c->bc, 20);
    EXPECT_EQ(c->background, "bg1.png");
    EXPECT_EQ(c->bulletcolor, (std::vector<std::string>{"10000000.png", "20000000.png"}));
    // A third-star score of 0 is refused at load.
    EXPECT_EQ(LevelConfigUtil::getLevelConfig(3), std::nullopt);
}

TEST(LevelConfigRefusalTest, UnplayableEntriesAreRefused) {
    // The least that passes: three rising star scores and a shot count. A background or a bullet
    // colour list is not required.
    const json good = {{"start1", 1}, {"start2", 2}, {"start3", 3}, {"bc", 10}};
    EXPECT_EQ(LevelConfigUtil::validate(good), std::nullopt);
    struct Case {
        std::string name;
        json entry;
    };
    // Both helpers change a copy, so a case differs from the accepted entry in one key and its
    // refusal can only come from that key.
    auto with = [&good](const char* key, json v) {
        json e = good;
        e[key] = std::move(v);
        return e;
    };
    auto without = [&good](const char* key) {
        json e = good;
        e.erase(key);
        return e;
    };
    // Star scores must rise strictly: with 1, 2, 3 as the base, a second star of 0 or 3 or a first
    // star of 2 breaks the order. 1LL << 40 is 1099511627776, more than a 32-bit int holds, so the
    // range must be checked before the number is narrowed.
    const std::vector<Case> cases = {
        {"NotAnObject", json::array()},
        {"ThirdStarZero", with("start3", 0)},
        {"ThirdStarNegative", with("start3", -100)},
        {"NoThirdStar", without("start3")},
        {"NoFirstStar", without("start1")},
        {"StarAsText", with("start2", "200")},
        {"StarAsFraction", with("start1", 1.5)},
        {"StarTooLarge", with("start3", 1LL << 40)},
        {"NoShots", without("bc")},
        {"ZeroShots", with("bc", 0)},
        {"ShotsBeyondTheCap", with("bc", LevelConfigUtil::kMaxShots + 1)},
        {"ShotsOfTheWholeIntRange", with("bc", 2147483647)},
        {"SecondStarBelowTheFirst", with("start2", 0)},
        {"SecondStarEqualToTheThird", with("start2", 3)},
        {"FirstStarEqualToTheSecond", with("start1", 2)},
        {"BulletColourNotAList", with("bulletcolor", "10000000.png")},
    };
    for (const Case& c : cases) {
        // A returned value means refusal; no value means the entry is accepted.
        EXPECT_TRUE(LevelConfigUtil::validate(c.entry)) << c.name;
    }
    // The cap itself passes while one more is refused above, which fixes the limit as inclusive.
    EXPECT_EQ(LevelConfigUtil::validate(with("bc", LevelConfigUtil::kMaxShots)), std::nullopt);
}

TEST(LevelConfigRefusalTest, ARefusedLevelIsLogged) {
    LevelConfigUtil::setContentForTesting(json::array({{{"start1", 1}, {"start3", 0}}}));
    // Refusals are written during the lookups, so the capture has to start before them.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LevelConfigUtil::getLevelConfig(1), std::nullopt);
    EXPECT_EQ(LevelConfigUtil::getLevelConfig(2), std::nullopt);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("LevelConfigUtil: level 1 refused"), std::string::npos) << log;
    EXPECT_NE(log.find("LevelConfigUtil: level 2 refused: it has no entry"), std::string::npos)
        << log;
    LevelConfigUtil::reset();
}

TEST(LevelConfigRefusalTest, AFileThatIsNotAListConfiguresNoLevel) {
    // A JSON object with one key has a size of 1, so counting by size alone would report one level
    // here.
    LevelConfigUtil::setContentForTesting(json{{"start1", 1}});
    EXPECT_EQ(LevelConfigUtil::getLevelCount(), 0u);
    EXPECT_EQ(LevelConfigUtil::getLevelConfig(1), std::nullopt);
    LevelConfigUtil::reset();
}

// Bubbles and honey bubbles of a shipped level source.
struct LevelBubbles {
    int bubbles = 0;
    int honey = 0;
};

// Counts the cells of a board drawn as text: "." is empty, "H" is honey and any other token is a
// bubble, so "H . 3 3" gives one honey and two bubbles. A file that cannot be opened gives zero
// for both, without an error.
LevelBubbles countLevel(const std::filesystem::path& file) {
    std::ifstream in(file);
    LevelBubbles out;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and the whole line stays. The cut comes before the colon
        // test, so a colon inside a remark does not drop a row of cells.
        line = line.substr(0, line.find('#'));
        if (line.find(':') != std::string::npos) {
            continue;
        }
        std::istringstream row(line);
        std::string token;
        while (row >> token) {
            if (token == "H") {
                ++out.honey;
            } else if (token != ".") {
                ++out.bubbles;
            }
        }
    }
    return out;
}

TEST(LevelConfigShippedTest, EveryShippedLevelHasAPlayableEntryWithReachableStars) {
    const std::string data = std::string(HEXPOP_SOURCE_DIR) + "/res/data/";
    // The path goes in before the reset, so that the lookups after it can find the shipped file.
    platform::FileUtils::getInstance().addSearchPath(data, true);
    LevelConfigUtil::reset();
    std::vector<int> levels;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(HEXPOP_SOURCE_DIR) + "/levels")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("level_", 0) == 0 && e.path().extension() == ".txt") {
            // For "level_12.txt" the text from position 6 is "12.txt"; stoi reads 12 and stops at
            // the dot.
            levels.push_back(std::stoi(name.substr(6)));
        }
    }
    // With no levels found, the loop below would pass without checking anything.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(LevelConfigUtil::getLevelCount(), levels.size());
    for (int level : levels) {
        const auto c = LevelConfigUtil::getLevelConfig(level);
        ASSERT_TRUE(c) << level;
        EXPECT_LT(c->start1, c->start2) << level;
        EXPECT_LT(c->start2, c->start3) << level;
        EXPECT_FALSE(c->background.empty()) << level;
        // Every bubble left at completion falls for 20 points and a popped one
        // gives 10, so any completion scores at least 10 a bubble: one star.
        // Three stars need no more than every bubble falling with half the
        // shots left for the automatic firing's 50 points each.
        const LevelBubbles b = countLevel(std::string(HEXPOP_SOURCE_DIR) + "/levels/level_" +
                                          std::to_string(level) + ".txt");
        EXPECT_LE(c->start1, 10 * (b.bubbles + b.honey)) << level;
        // With 40 bubbles, 5 honey and 20 shots, the first star may ask for at most 450 and the
        // third for 800 + 50 + 500 = 1350. Honey counts 10 in both limits.
        EXPECT_LE(c->start3, 20 * b.bubbles + 10 * b.honey + 25 * c->bc) << level;
        EXPECT_GE(c->bc, 10) << level;
    }
    LevelConfigUtil::reset();
    // FileUtils is one shared instance, so a path left in it would also be searched by later
    // tests.
    platform::FileUtils::getInstance().removeSearchPath(data);
}

}  // namespace
