// The tutorials' rules without nodes: where saved progress picks the chain
// up, what a trigger matches, and where an arrow stands and how far it bobs
// in each direction.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/tutorial/ArrowPlacement.h"
#include "level/tutorial/TutorialChain.h"
#include "level/tutorial/TutorialTrigger.h"

namespace {

using nlohmann::json;

TEST(TutorialChainTest, StartPointFromTheSavedProgress) {
    const std::vector<std::string> chain = {"a", "b", "c"};
    struct Case {
        const char* what;
        std::optional<std::string> saved;
        std::optional<std::size_t> start;
    };
    const Case cases[] = {
        {"nothing saved", std::nullopt, 0},           {"the first done", "a", 1},
        {"one in the middle done", "b", 2},           {"the last done", "c", std::nullopt},
        {"a name no longer in the chain", "gone", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialChain::startPoint(chain, c.saved), c.start) << c.what;
    }
    EXPECT_EQ(TutorialChain::startPoint({}, std::nullopt), std::nullopt);
    // A name twice in the chain continues after its first place.
    EXPECT_EQ(TutorialChain::startPoint({"a", "b", "a", "c"}, "a"), 1u);
}

TEST(TutorialTriggerTest, MatchesTheLevelAndTheNameItNames) {
    const auto click = TutorialTrigger::fromJson(
        json{{"event", "ClickButton"}, {"level", 2}, {"buttonname", "SwitchButton"}});
    ASSERT_TRUE(click);
    EXPECT_EQ(click->event, "ClickButton");
    EXPECT_TRUE(click->matchesButton(2, "SwitchButton"));
    EXPECT_FALSE(click->matchesButton(3, "SwitchButton"));
    EXPECT_FALSE(click->matchesButton(2, "PauseButton"));
    EXPECT_FALSE(click->matchesDialog(2, "SwitchButton"));
    EXPECT_TRUE(click->matchesLevel(2));

    const auto shown = TutorialTrigger::fromJson(
        json{{"event", "DialogShow"}, {"level", 1}, {"dialogname", "MapPlayDialog"}});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->matchesDialog(1, "MapPlayDialog"));
    EXPECT_FALSE(shown->matchesDialog(1, "CompleteDialog"));

    // A level that is not a whole number never matches; no object, no trigger.
    const auto broken = TutorialTrigger::fromJson(json{{"event", "StartPlay"}, {"level", "1"}});
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->matchesLevel(1));
    EXPECT_FALSE(TutorialTrigger::fromJson(json::array()));
}

// The target: 40 x 20 points centred at (100, 200); the arrow 30 x 10.
struct ArrowCase {
    const char* direction;
    platform::Vec2 targetAnchor, arrowAnchor;
    platform::Vec2 start, away;
    double rotation;
};

TEST(ArrowPlacementTest, EachDirectionPutsTheTipOnTheTargetsEdge) {
    const double d = 20 * 0.5;  // movedistance 20 at MinScale 0.5
    const ArrowCase cases[] = {
        // Above, pointing down: centre over the target's centre, tip on its top.
        {"UpToDown", {0.5, 0.5}, {0.5, 0.5}, {100, 225}, {100, 225 + d}, 90},
        {"DownToUp", {0.5, 0.5}, {0.5, 0.5}, {100, 175}, {100, 175 - d}, -90},
        {"RightToLeft", {0.5, 0.5}, {0.5, 0.5}, {135, 200}, {135 + d, 200}, -180},
        // A target placed by its lower-left corner: the same edges.
        {"UpToDown", {0, 0}, {0.5, 0.5}, {120, 235}, {120, 235 + d}, 90},
        {"DownToUp", {0, 0}, {0.5, 0.5}, {120, 185}, {120, 185 - d}, -90},
        {"RightToLeft", {0, 0}, {0.5, 0.5}, {155, 210}, {155 + d, 210}, -180},
        // An arrow anchored at its tail's lower corner: the whole length to
        // the tip, and its middle line half its height off the anchor.
        {"UpToDown", {0.5, 0.5}, {0, 0}, {95, 240}, {95, 240 + d}, 90},
        {"DownToUp", {0.5, 0.5}, {0, 0}, {105, 160}, {105, 160 - d}, -90},
        {"RightToLeft", {0.5, 0.5}, {0, 0}, {150, 205}, {150 + d, 205}, -180},
    };
    for (const ArrowCase& c : cases) {
        ArrowPlacement::Input in;
        in.arrow = {30, 10};
        in.arrowAnchor = c.arrowAnchor;
        in.target = {100, 200};
        in.targetSize = {40, 20};
        in.targetAnchor = c.targetAnchor;
        in.moveDistance = 20;
        in.minScale = 0.5;
        const auto at = ArrowPlacement::place(c.direction, in);
        ASSERT_TRUE(at) << c.direction;
        EXPECT_EQ(at->start, c.start) << c.direction << " target anchor " << c.targetAnchor.x;
        EXPECT_EQ(at->away, c.away) << c.direction;
        EXPECT_EQ(at->rotation, c.rotation) << c.direction;
    }
}

TEST(ArrowPlacementTest, MinusOneBobsByTheArrowsOwnWidthAndUnknownDirectionsPlaceNothing) {
    ArrowPlacement::Input in;
    in.arrow = {30, 10};
    in.arrowAnchor = {0.5, 0.5};
    in.targetAnchor = {0.5, 0.5};
    in.minScale = 0.5;
    in.moveDistance = ArrowPlacement::kOwnWidth;
    EXPECT_EQ(ArrowPlacement::bobDistance(in), 30);
    in.moveDistance = 20;
    EXPECT_EQ(ArrowPlacement::bobDistance(in), 10);
    EXPECT_FALSE(ArrowPlacement::place("LeftToRight", in));
    EXPECT_FALSE(ArrowPlacement::place("", in));
}

}  // namespace
