/*
 * Fires shots that match poison ("du") and cure ("xin") twins and checks what completing the shot
 * does to the shot count and to the pools of flying marks. The work is in two steps: shoot flags
 * the bubbles, then shootComplete settles the count and sends the marks. The last test follows one
 * mark to its end point.
 */
#include <gtest/gtest.h>

#include "SpecialsFixture.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

class TwinShotTest : public SpecialsFixture {};

// Four rows, the top row 3 not shifted: the cell (c, 2) touches (c - 1, 3) and
// (c, 3). A honey at (9, 3) keeps the level open, so the shot change runs.
struct TwinCase {
    const char* what;
    std::vector<std::string> rows;
    std::string bullet;
    CellIndex target, touched;
    // Put on the host between the shot and shootComplete; the shot itself is always fired in
    // STATE_GAMING.
    int stateAtCompletion;
    // Three shots lost for each matched poison and three gained for each matched cure: two poisons
    // and one cure give -6 + 3 = -3. It stays 0 when the level is over or complete.
    int shootChange;
    // Marks sent out, one for each matched twin. Twins that only fall send none.
    std::size_t poisonMarks, cureMarks;
};

TEST_F(TwinShotTest, MatchedTwinsChangeTheShotCount) {
    const TwinCase cases[] = {
        {"two poisons and a cure of colour 1 cost three shots",
         {"1du 1du 1xin . . . . . . H", "", "", ""},
         "1",
         {1, 2},
         {0, 3},
         STATE_GAMING,
         -3,
         2,
         1},
        {"one cure gives three back",
         {"1xin 1 . . . . . . . H", "", "", ""},
         "1",
         {1, 2},
         {0, 3},
         STATE_GAMING,
         3,
         0,
         1},
        {"a poison that only falls costs nothing",
         {"1 1 . . . . . . . H", ". . 2du . ", "", ""},
         "1",
         {1, 2},
         {0, 3},
         STATE_GAMING,
         0,
         0,
         0},
        {"a poison and a cure cancel out",
         {"3du 3xin . . . . . . . H", "", "", ""},
         "3",
         {1, 2},
         {0, 3},
         STATE_GAMING,
         0,
         1,
         1},
        {"a lost level changes nothing",
         {"1du 1 . . . . . . . H", "", "", ""},
         "1",
         {1, 2},
         {0, 3},
         STATE_OVER,
         0,
         1,
         0},
        {"a complete level changes nothing",
         {"1du 1 . . . . . . . H", "", "", ""},
         "1",
         {1, 2},
         {0, 3},
         STATE_COMPLETE,
         0,
         1,
         0},
        {"twins taken by the same-colour remover count",
         {"tongse 3 . . 3du 3du 3xin . . H", "", "", ""},
         "3",
         {0, 2},
         {0, 3},
         STATE_GAMING,
         -3,
         2,
         1},
    };
    for (const TwinCase& c : cases) {
        load(c.rows, 1);
        // The case before may have left the level over or complete, and its shot change in the
        // host, so both are set back before the next shot.
        host.stateValue = STATE_GAMING;
        host.shootChange = 0;
        ASSERT_EQ(shoot(c.bullet, c.target, c.touched), GameConst::NEED_REMOVE_BUBBLE) << c.what;
        host.stateValue = c.stateAtCompletion;
        // Counted after the shot and before its completion, so the drop in usable entries is the
        // number of marks that shootComplete took.
        const std::size_t poisonFree = board->poisonMarkPool().usableCount();
        const std::size_t cureFree = board->cureMarkPool().usableCount();
        EXPECT_FALSE(board->shootComplete()) << c.what;
        EXPECT_EQ(host.shootChange, c.shootChange) << c.what;
        // Each matched twin flies its mark, whatever the level's state.
        EXPECT_EQ(poisonFree - board->poisonMarkPool().usableCount(), c.poisonMarks) << c.what;
        EXPECT_EQ(cureFree - board->cureMarkPool().usableCount(), c.cureMarks) << c.what;
        // Longer than a mark's flight, which is over by 0.78 in the mark test below, so the next
        // case does not start with marks still under way.
        runFor(1);
    }
}

// The map works both ways: 30000000.png gives 31000000.png and back. A cure name or an unknown
// name has no partner and gives nullopt.
TEST_F(TwinShotTest, TheTwinMapPairsEachPlainColourWithItsPoison) {
    for (int i = 1; i <= 5; ++i) {
        const std::string plain = std::to_string(i) + "0000000.png";
        const std::string poison = std::to_string(i) + "1000000.png";
        EXPECT_EQ(PoisonousBubble::getMapPoison(plain), poison);
        EXPECT_EQ(PoisonousBubble::getMapPoison(poison), plain);
        EXPECT_TRUE(PoisonousBubble::isMapPoison(plain, poison));
    }
    EXPECT_EQ(PoisonousBubble::getMapPoison("10100000.png"), std::nullopt);
    EXPECT_EQ(PoisonousBubble::getMapPoison("9.png"), std::nullopt);
}

// The bullet bag stands at (700, 236) of the game layer; a banner of 60
// points lies under the level.
class ShotMarkTest : public TwinShotTest {
protected:
    // These two values fix the end point the test expects: x is 700 and y is 236 + 60 = 296.
    void beforeBoard() override {
        host.bulletBag = {700, 236};
        host.banner = 60;
    }
};

TEST_F(ShotMarkTest, AMatchedTwinsMarkFliesToTheBulletBagAboveTheBanner) {
    load({"1du 1 . . . . . . . H", "", "", ""}, 1);
    ASSERT_EQ(shoot("1", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_FALSE(board->shootComplete());
    platform::Sprite* mark = nullptr;
    // The row holds a single twin, so one entry at most is in use. The pool keeps the sprite; the
    // test only borrows the pointer.
    for (const auto& e : board->poisonMarkPool().entries()) {
        if (!e.usable) {
            mark = e.object.get();
        }
    }
    ASSERT_NE(mark, nullptr);
    // Looked at just before the flight ends, while the mark is almost at its goal; 0.1 later it
    // must be hidden.
    runFor(0.68);
    EXPECT_NEAR(mark->getPositionX(), 700, 0.5);
    EXPECT_NEAR(mark->getPositionY(), 236 + 60, 0.5);
    runFor(0.1);
    EXPECT_FALSE(mark->isVisible());
}

}  // namespace
}  // namespace boardtest
