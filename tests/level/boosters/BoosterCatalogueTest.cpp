// The booster catalogue: the shipped file is complete and keeps the two
// boosters found by position in place; a broken or incomplete file is logged
// and leaves boosters locked and off sale rather than failing.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/services/Helper.h"
#include "engine/store/DataHelper.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/boosters/ToolBar.h"
#include "support/TempDir.h"

namespace {

// Checks the booster catalogue against the shipped file and against small files written on the
// spot. The catalogue, the unlock source and the search path are shared state that outlives a
// test, so SetUp starts from a fresh catalogue and TearDown takes all three back. useFile writes a
// text into the test's own folder and points the catalogue at it, and lookups answer from that
// file until the next reset.
class BoosterCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Helper::addSearchPath(std::string(HEXPOP_DATA_ROOT) + "/", true);
        ChartboosterUtil::resetForTesting();
    }
    void TearDown() override {
        ChartboosterUtil::resetForTesting();
        // An empty source takes out the function set by the unlock test, so later tests do not ask
        // this catalogue.
        DataHelper::setChartboosterEnableLevelSource({});
        Helper::removeSearchPath(std::string(HEXPOP_DATA_ROOT) + "/");
    }
    // Uses `text` as the catalogue.
    void useFile(const std::string& text) {
        const std::string path = dir.path() + "/chartbooster.json";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the catalogue is pointed at it. A second call in the same test overwrites the first
        // text.
        std::ofstream(path) << text;
        ChartboosterUtil::resetForTesting(path);
    }
    TempDir dir;
};

TEST_F(BoosterCatalogueTest, ShippedCatalogueDescribesEveryListedBooster) {
    const auto bar = ChartboosterUtil::getBooster();
    ASSERT_EQ(bar.size(), 5u);
    EXPECT_EQ(ChartboosterUtil::getAuxiliaryLine(), ToolBar::BOOSTER_NAME_LONG_LINE);
    EXPECT_EQ(ChartboosterUtil::getLookMoreBubble(), ToolBar::BOOSTER_NAME_MORE_BUBBLE);
    // Gathers the names of both lists, so a booster that stands in both is simply checked twice
    // below.
    std::vector<std::string> names;
    for (const auto& b : bar) {
        EXPECT_FALSE(b.toolbarholder.empty()) << b.name;
        names.push_back(b.name);
    }
    const auto dialog = ChartboosterUtil::getBoosterInDialog();
    for (const auto& b : dialog) {
        EXPECT_FALSE(b.playdialogholder.empty()) << b.name;
        EXPECT_FALSE(b.overdialogholder.empty()) << b.name;
        names.push_back(b.name);
    }
    auto inDialog = [&](const char* n) {
        return std::any_of(dialog.begin(), dialog.end(),
                           [&](const auto& b) { return b.name == n; });
    };
    EXPECT_TRUE(inDialog(ToolBar::BOOSTER_NAME_LONG_LINE));
    EXPECT_TRUE(inDialog(ToolBar::BOOSTER_NAME_MORE_BUBBLE));
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ChartboosterUtil::getChartboosterPackageTitle(n).empty());
        // Greater than 0 also rules out the 0 that stands for a missing count, just as the cost
        // check rules out -1.
        EXPECT_GT(ChartboosterUtil::getChartboosterPackageCount(n), 0);
        EXPECT_FALSE(ChartboosterUtil::getChartboosterPackageExplain(n).empty());
        EXPECT_FALSE(ChartboosterUtil::getChartboosterIcon(n).empty());
        EXPECT_GE(ChartboosterUtil::getChartboosterEnableLevel(n), 1);
        EXPECT_GT(ChartboosterUtil::getCost(n), 0);
    }
}

TEST_F(BoosterCatalogueTest, UnlockLevelDecidesAvailability) {
    useFile(R"({"bombBubble": {"pkgTile": "B", "count": 2, "explain": "e", "icon": "i",
                "enablelevel": 4, "cost": 50}})");
    // DataHelper learns unlock levels through this function, so it has to be set before the first
    // question.
    DataHelper::setChartboosterEnableLevelSource(ChartboosterUtil::enableLevelOf);
    // The unlock level counts as open: with 4 in the file, level 3 is locked and level 4 is not.
    EXPECT_FALSE(DataHelper::isChartboosterEnabled("bombBubble", 3));
    EXPECT_TRUE(DataHelper::isChartboosterEnabled("bombBubble", 4));
    EXPECT_TRUE(DataHelper::isChartboosterEnabled("bombBubble", 9));
    // Not in the catalogue: never available.
    EXPECT_FALSE(DataHelper::isChartboosterEnabled("ChangeColor", 1000));
}

TEST_F(BoosterCatalogueTest, BrokenOrIncompleteFilesFallBack) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"not JSON", "{\"booster\": [ {\"name\": "},
        {"not an object", "[1, 2, 3]"},
        {"lists of the wrong kind", R"({"booster": 3, "dialogbooster": {"name": "x"}})"},
        {"entry without numbers",
         R"({"ChangeColor": {"pkgTile": "R", "enablelevel": "one", "cost": null}})"},
    };
    // All four files must end in the same fallbacks, whether the whole text is unreadable or just
    // one value has the wrong type.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFile(c.text);
        EXPECT_TRUE(ChartboosterUtil::getBooster().empty());
        EXPECT_TRUE(ChartboosterUtil::getBoosterInDialog().empty());
        // Covers both a missing entry and the text "one" in place of a number.
        EXPECT_EQ(ChartboosterUtil::getChartboosterEnableLevel("ChangeColor"),
                  ChartboosterUtil::kNeverEnabled);
        EXPECT_EQ(ChartboosterUtil::getCost("ChangeColor"), -1);
        EXPECT_EQ(ChartboosterUtil::getChartboosterPackageCount("ChangeColor"), 0);
        // With no usable list to take a position from, the two names come from the tool bar's
        // constants.
        EXPECT_EQ(ChartboosterUtil::getAuxiliaryLine(), ToolBar::BOOSTER_NAME_LONG_LINE);
        EXPECT_EQ(ChartboosterUtil::getLookMoreBubble(), ToolBar::BOOSTER_NAME_MORE_BUBBLE);
    }
}

TEST_F(BoosterCatalogueTest, ToolBarListSkipsEntriesWithoutAnInLevelUse) {
    useFile(R"({"booster": [
        {"name": "ChangeColor", "toolbarholder": "H1"},
        {"name": "Hammer", "toolbarholder": "H2"},
        {"name": "bombBubble"},
        "lightBubble",
        {"name": "MoreBubble", "toolbarholder": "H3"}]})");
    const auto bar = ChartboosterUtil::getBooster();
    // Hammer is dropped although it has a holder, bombBubble has no holder, and "lightBubble" is a
    // text instead of an object. The first and fifth entries remain.
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].name, "ChangeColor");
    // The fifth entry of the file is now second in the list. The lookup by position below still
    // counts in the file, where the second entry is Hammer.
    EXPECT_EQ(bar[1].toolbarholder, "H3");
    // By position, as written in the file.
    EXPECT_EQ(ChartboosterUtil::getAuxiliaryLine(), "Hammer");
}

}  // namespace
