/*
 * Checks the shipped bubble configuration against the naming rules the board relies on, and the
 * readers against bad, missing or over-nested input. Names are picture files whose number carries
 * the colour, so the data tests pass them through TypeIdentify. BubbleConfig can be built directly
 * from JSON or reached through getInstance(), which reads its source once and keeps the result.
 * Tests of that shared path therefore reset the instance as well as set a source, and clear both
 * when done.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "TestData.h"
#include "board/Bubble.h"
#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "board/BubbleConfigFile.h"
#include "board/BubbleSizeMap.h"
#include "board/LevelFile.h"
#include "board/NameMap.h"
#include "board/TypeIdentify.h"
#include "platform/FileUtils.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using boardtest::shippedConfig;
using nlohmann::json;

// Pairs each single-name key with its accessor, so a test can walk them and report the key that
// fails. A new single name has to be added here to be covered by that walk.
std::map<std::string, std::optional<std::string>> singles(const BubbleConfig& c) {
    return {
        {"RainbowBubble", c.getRainbowBubble()},
        {"Honey", c.getHoneyBubble()},
        {"Stone", c.getStoneBubble()},
        {"Spike", c.getSpikeBubble()},
        {"transparent", c.getTransparentBubble()},
        {"poisonTransparent", c.getPoisonTransparent()},
        {"lightning", c.getLightningBubble()},
        {"SameColor", c.getSameColorBubble()},
        {"NullColor", c.getNullColorBubble()},
        {"InfectColor", c.getInfectBubble()},
        {"InfectHoneyColor", c.getInfectHoneyBubble()},
        {"BombColor", c.getBombBubble()},
        {"SkillColor", c.getSkillBubble()},
        {"EmptyBubble", c.getEmptyBubble()},
        {"SupportBubble", c.getSupportBubble()},
        {"GiftBubble", c.getGiftBubble()},
    };
}

TEST(ShippedBubbleConfigTest, FixedNamesAndLists) {
    const BubbleConfig& c = shippedConfig();
    EXPECT_EQ(c.getRainbowBubble(), "9.png");
    EXPECT_EQ(c.getSkillBubble(), "500000000.png");
    EXPECT_EQ(c.getEmptyBubble(), "200.png");
    using V = std::vector<std::string>;
    EXPECT_EQ(c.getNormalBubble(),
              (V{"10000000.png", "20000000.png", "30000000.png", "40000000.png", "50000000.png"}));
    ASSERT_EQ(c.getPoisonousBubble().size(), 5u);
    ASSERT_EQ(c.getCureBubble().size(), 5u);
    // The poisonous, cure and plain lists run in parallel: entry i of each has the same colour, so
    // reordering one list alone breaks the pairing.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(TypeIdentify::isPoisonColor(c.getPoisonousBubble()[i]));
        EXPECT_TRUE(TypeIdentify::isCureColor(c.getCureBubble()[i]));
        EXPECT_EQ(TypeIdentify::getColorByPoiOrCure(c.getPoisonousBubble()[i]),
                  c.getNormalBubble()[i]);
        EXPECT_EQ(TypeIdentify::getColorByPoiOrCure(c.getCureBubble()[i]), c.getNormalBubble()[i]);
    }
    EXPECT_EQ(c.getDiifSize_NormalBubble().size(), 10u);
    EXPECT_EQ(c.getDiffSize_IceBubble(), (V{"ice_size3.png", "ice_size7.png"}));
    EXPECT_EQ(c.getDiffSize_TaskBubble(), (V{"task_size3.png", "task_size7.png"}));
    for (const auto& n : c.getDiifSize_NormalBubble()) {
        EXPECT_TRUE(BubbleSizeMap::lookup(n).has_value()) << n;
    }
}

// The matching rules treat special codes like colours, so each special needs
// a colour number of its own, and none may read as a twin or a plain colour.
TEST(ShippedBubbleConfigTest, EverySpecialHasItsOwnColourNumber) {
    std::map<std::uint64_t, std::string> byColour;
    for (const auto& [key, name] : singles(shippedConfig())) {
        ASSERT_TRUE(name.has_value()) << key;
        ASSERT_TRUE(TypeIdentify::typeCode(*name).has_value()) << key;
        EXPECT_FALSE(TypeIdentify::isPoisonColor(*name)) << key;
        EXPECT_FALSE(TypeIdentify::isCureColor(*name)) << key;
        std::uint64_t colour = TypeIdentify::colorNumber(*name);
        // These two read as colour 0 and skip the uniqueness check, where the second would collide
        // with the first.
        if (key == "RainbowBubble" || key == "EmptyBubble") {
            EXPECT_EQ(colour, 0u) << key;
            continue;
        }
        EXPECT_GT(colour, 5u) << key;
        EXPECT_TRUE(byColour.emplace(colour, key).second)
            << key << " shares colour " << colour << " with " << byColour[colour];
    }
}

TEST(ShippedBubbleConfigTest, EveryShortNameTargetIsConfigured) {
    for (const auto& [shortName, picture] : NameMap::table()) {
        EXPECT_TRUE(LevelFile::isBoardName(shippedConfig(), picture)) << shortName;
    }
}

TEST(ShippedBubbleConfigTest, SpecialListOrder) {
    const BubbleConfig& c = shippedConfig();
    const auto& specials = c.getSpecialBubbles();
    std::vector<std::string> head;
    for (const auto& name :
         {c.getRainbowBubble(), c.getHoneyBubble(), c.getStoneBubble(), c.getSpikeBubble(),
          c.getTransparentBubble(), c.getLightningBubble(), c.getSameColorBubble(),
          c.getPoisonTransparent(), c.getNullColorBubble(), c.getInfectBubble(), c.getBombBubble(),
          c.getEmptyBubble(), c.getSupportBubble(), c.getGiftBubble(), c.getInfectHoneyBubble()}) {
        head.push_back(*name);
    }
    // The 15 single names are followed by 5 poisonous, 5 cure, 2 task, 2 ice and 10 sized normal
    // names, 39 in total. The running sum gives the start of each block checked below: 15, 20, 25,
    // 27 and 29.
    ASSERT_EQ(specials.size(), 15u + 5 + 5 + 2 + 2 + 10);
    EXPECT_EQ(std::vector<std::string>(specials.begin(), specials.begin() + 15), head);
    EXPECT_EQ(specials[15], c.getPoisonousBubble()[0]);
    EXPECT_EQ(specials[20], c.getCureBubble()[0]);
    EXPECT_EQ(specials[25], "task_size3.png");
    EXPECT_EQ(specials[27], "ice_size3.png");
    EXPECT_EQ(specials[29], c.getDiifSize_NormalBubble()[0]);
    // The skill bubble is the one single name kept out of this list.
    EXPECT_EQ(std::count(specials.begin(), specials.end(), "500000000.png"), 0);
    // The same address on a second call shows that the list is kept, not built again for each
    // caller.
    EXPECT_EQ(&c.getSpecialBubbles(), &specials);
}

// Bad content costs only the entry it is in: a number for Honey leaves that name unset, a number
// inside NormalBubble drops that element, and a string where CureBubble needs a list gives an
// empty list. A root that is not an object gives no rainbow name and no specials.
TEST(BubbleConfigTest, BadContentIsLoggedAndLeftOut) {
    testing::internal::CaptureStdout();
    BubbleConfig notObject(json::array({"9.png"}));
    BubbleConfig mixed(json{{"Honey", 7},
                            {"Stone", "120000000.png"},
                            {"NormalBubble", {"10000000.png", 3, "20000000.png"}},
                            {"CureBubble", "10100000.png"}});
    std::string log = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(notObject.getRainbowBubble().has_value());
    EXPECT_TRUE(notObject.getSpecialBubbles().empty());
    EXPECT_FALSE(mixed.getHoneyBubble().has_value());
    EXPECT_EQ(mixed.getStoneBubble(), "120000000.png");
    EXPECT_EQ(mixed.getNormalBubble(), (std::vector<std::string>{"10000000.png", "20000000.png"}));
    EXPECT_TRUE(mixed.getCureBubble().empty());
    EXPECT_EQ(mixed.getSpecialBubbles(), (std::vector<std::string>{"120000000.png"}));
    EXPECT_NE(log.find("BubbleConfig: "), std::string::npos);
}

class BubbleConfigInstanceTest : public ::testing::Test {
protected:
    // The source and the instance are shared by the whole process. A source may capture locals of
    // a test by reference, as the read counter below is captured, so it must be gone before
    // another test asks for the instance.
    void TearDown() override {
        BubbleConfig::setSource(nullptr);
        BubbleConfig::resetInstance();
    }
};

TEST_F(BubbleConfigInstanceTest, ReadsTheSourceOnce) {
    int reads = 0;
    // Drops an instance made earlier in the process; with one still in place the new source would
    // not be read and the count would stay 0.
    BubbleConfig::resetInstance();
    BubbleConfig::setSource([&]() -> std::optional<json> {
        ++reads;
        return boardtest::shippedConfigJson();
    });
    const auto& first = BubbleConfig::getInstance().getSpecialBubbles();
    const auto& second = BubbleConfig::getInstance().getSpecialBubbles();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(BubbleConfig::getInstance().getHoneyBubble(), shippedConfig().getHoneyBubble());
}

TEST_F(BubbleConfigInstanceTest, MultiCellPredicatesFollowTheirLists) {
    BubbleConfig::resetInstance();
    BubbleConfig::setSource([] { return std::optional<json>(boardtest::shippedConfigJson()); });
    const BubbleConfig& c = BubbleConfig::getInstance();
    for (const auto& name : c.getDiffSize_IceBubble()) {
        EXPECT_TRUE(Bubble::isDiffSize_IceBubble(name)) << name;
        EXPECT_FALSE(Bubble::isDiffSize_TaskBubble(name)) << name;
    }
    for (const auto& name : c.getDiffSize_TaskBubble()) {
        EXPECT_TRUE(Bubble::isDiffSize_TaskBubble(name)) << name;
        EXPECT_FALSE(Bubble::isDiffSize_ChangeColorBubble(name)) << name;
    }
    EXPECT_TRUE(Bubble::isDiffSize_ChangeColorBubble("common3_size7.png"));
    EXPECT_FALSE(Bubble::isDiffSize_ChangeColorBubble("30000000.png"));
    EXPECT_FALSE(Bubble::isDiffSize_IceBubble("200.png"));
}

// An absent file is not fatal: getInstance() still returns an object, with the honey name unset
// and the plain list empty, and the log names the file.
TEST_F(BubbleConfigInstanceTest, MissingFileGivesAnEmptyConfiguration) {
    BubbleConfig::resetInstance();
    BubbleConfig::setSource([]() -> std::optional<json> { return std::nullopt; });
    testing::internal::CaptureStdout();
    const BubbleConfig& c = BubbleConfig::getInstance();
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(c.getHoneyBubble().has_value());
    EXPECT_TRUE(c.getNormalBubble().empty());
    EXPECT_NE(log.find("bubbleconfig.json"), std::string::npos);
}

// Both board data files may come from a level package: each goes through
// the capped decoder, and a file nested too deeply is refused, not decoded.
TEST(BoardDataFileTest, BubbleConfigAndAtlasGoThroughTheCappedDecoder) {
    TempDir dir;
    platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
    // Usable files with one member nested deeper than any data file may be.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    json config = boardtest::shippedConfigJson();
    // Position 1 is just after the opening brace of the dump, so the extra member comes first and
    // the text stays valid JSON. That leaves the 300 nested arrays as the only ground for refusing
    // it.
    dir.write("bubbleconfig.json", config.dump().insert(1, "\"deep\": " + deep + ", "));
    dir.write("bubbles.json",
              R"({"frames": {"10000000.png": {"frame": {"x": 0, "y": 0, "w": 10, "h": 10},)"
              R"( "sourceSize": {"w": 10, "h": 10}, "deep": )" +
                  deep + "}}}");
    std::vector<std::string> logs;
    support::captureLog(logs);
    testing::internal::CaptureStdout();
    EXPECT_EQ(BubbleConfigFile::read(), std::nullopt);
    // Clears a source set earlier, so that the atlas goes to bubbles.json in the temporary
    // directory.
    BubbleAtlas::setSource({});
    EXPECT_EQ(BubbleAtlas::getRectWithFileName("10000000.png"), std::nullopt);
    const std::string out = testing::internal::GetCapturedStdout();
    support::releaseLog(logs);
    EXPECT_TRUE(support::anyLineHas(logs, "bubbleconfig.json") ||
                out.find("bubbleconfig.json") != std::string::npos);
    EXPECT_NE(out.find("bubbles.json"), std::string::npos);

    // A well-formed file decodes as before.
    dir.write("bubbleconfig.json", boardtest::shippedConfigJson().dump());
    // Reading again under the same name shows that read() keeps no earlier result, and that the
    // refusal came from the nesting and not from the path.
    auto decoded = BubbleConfigFile::read();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(BubbleConfig(*decoded).getHoneyBubble(), shippedConfig().getHoneyBubble());
    platform::FileUtils::getInstance().removeSearchPath(dir.path());
    // Keeps the outcome of the refused atlas file from reaching later tests in this process.
    BubbleAtlas::reset();
}

}  // namespace
