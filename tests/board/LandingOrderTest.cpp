/*
 * Pins the order in which a landing calls the hooks of BoardSpecials. A recording subclass is
 * installed on the board and writes each call into a list owned by the test; a bullet is then
 * landed through isCollision and the list is compared with the expected one. Hooks that would
 * change the outcome answer that nothing happened, so that the landing runs on to the later hooks.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

// Special hooks that record when the board calls them.
class RecordingSpecials : public BoardSpecials {
public:
    // Not owned: it points to the test's own list, which has to outlive every hook call.
    std::vector<std::string>* calls;
    explicit RecordingSpecials(std::vector<std::string>* c) : calls(c) {}

    // Records the call and then runs the real hook, as the overrides of hasBubbleRemove and
    // bombBulletRemoveRound do.
    void removeRoundNullBubbles(const std::vector<Bubble*>& round, BubbleMatrix& board) override {
        calls->push_back("removeRoundNullBubbles");
        BoardSpecials::removeRoundNullBubbles(round, board);
    }
    bool hasBubbleRemove(BubbleMatrix& board) override {
        calls->push_back("hasBubbleRemove");
        return BoardSpecials::hasBubbleRemove(board);
    }
    IceHit setIceBubbleRemoved(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&) override {
        calls->push_back("setIceBubbleRemoved");
        // An empty hit stands for no ice touched, so the landing goes on to the next hook.
        return {};
    }
    bool removeRow(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&, platform::Vec2,
                   Bubble&) override {
        calls->push_back("removeRow");
        return false;
    }
    bool hasRemoveSupport(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&) override {
        calls->push_back("hasRemoveSupport");
        return false;
    }
    bool removeAllSameColor(Bubble&, const std::vector<Bubble*>&, const BubbleSet& remain,
                            BubbleMatrix&) override {
        // The size goes into the entry to show which bubbles the set holds at this point: the 2,
        // the 4 and the bubble just landed make 3.
        calls->push_back("removeAllSameColor:" + std::to_string(remain.size()));
        return false;
    }
    bool removeRoundBubbles(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&) override {
        calls->push_back("removeRoundBubbles");
        return false;
    }
    void bombBulletRemoveRound(Bubble& lander, BubbleMatrix& board) override {
        calls->push_back("bombBulletRemoveRound");
        BoardSpecials::bombBulletRemoveRound(lander, board);
    }
    // Leaves the set as it is; only the fact of the call matters here.
    void removeNearSupportBubbles(BubbleSet&, const BubbleSet&, BubbleMatrix&) override {
        calls->push_back("removeNearSupportBubbles");
    }
};

class LandingOrderTest : public BoardFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because the board must exist before it can take the hooks.
        // The board owns the recorder from then on.
        BoardFixture::SetUp();
        board->setSpecials(std::make_unique<RecordingSpecials>(&calls));
    }
    std::vector<std::string> calls;
};

// Under the ceiling removeRoundNullBubbles comes third instead of first and hasBubbleRemove is
// called twice. A bomb bullet keeps the usual order and adds bombBulletRemoveRound at the end.
TEST_F(LandingOrderTest, EachHookIsCalledAtItsFixedPoint) {
    struct Case {
        const char* what;
        // Lands the bullet at the top edge in the free cell (2, 3) instead of against a bubble.
        bool ceiling;
        std::string bullet;
        std::vector<std::string> expected;
    };
    // A landing next to (0, 3) at (1, 2) with one neighbour of another colour;
    // the set taken for the same-colour remover holds the 3 bubbles then on the board.
    const Case cases[] = {
        {"next to a bubble",
         false,
         "10000000.png",
         {"removeRoundNullBubbles", "setIceBubbleRemoved", "removeRow", "hasRemoveSupport",
          "removeAllSameColor:3", "removeRoundBubbles", "hasBubbleRemove"}},
        {"a bomb bullet next to a bubble",
         false,
         "300000000.png",
         {"removeRoundNullBubbles", "setIceBubbleRemoved", "removeRow", "hasRemoveSupport",
          "removeAllSameColor:3", "removeRoundBubbles", "hasBubbleRemove",
          "bombBulletRemoveRound"}},
        {"under the ceiling",
         true,
         "10000000.png",
         {"setIceBubbleRemoved", "removeRow", "removeRoundNullBubbles", "hasRemoveSupport",
          "removeAllSameColor:3", "removeRoundBubbles", "hasBubbleRemove", "hasBubbleRemove"}},
    };
    for (const Case& c : cases) {
        load({"2 . . 4", "", "", ""});
        // Drop anything recorded while loading, so the list holds this landing only.
        calls.clear();
        Bubble::Ptr bullet;
        if (c.ceiling) {
            bullet = BulletPool::getBulletFromPool(c.bullet);
            // Placed 0.6 of a cell height above the centre of the top row, so that the ceiling
            // stops it.
            bullet->setPosition(board->getPosition() + centre(2, 3) + platform::Vec2(0, 0.6 * kH));
            bullet->speed = 0;
        } else {
            bullet = bulletToward(c.bullet, {1, 2}, {0, 3});
        }
        layer->addChild(bullet);
        // Only the fact of a landing matters here; the code it returns is left open.
        EXPECT_TRUE(board->isCollision(*bullet).has_value()) << c.what;
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

TEST_F(LandingOrderTest, TheDropAsksTheSupportHookOnlyWhenSomethingFalls) {
    load({"1 1 . .", ". . 3 .", "", ""});
    calls.clear();
    auto bullet = bulletToward("10000000.png", {1, 2}, {0, 3});
    layer->addChild(bullet);
    EXPECT_EQ(board->isCollision(*bullet), GameConst::NEED_REMOVE_BUBBLE);
    // The 1 completes a group of three, and the 3 at (2, 2) loses its hold at (1, 3) and falls.
    // The hook is asked once for the whole drop; none of the lists in the test above has this
    // entry.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "removeNearSupportBubbles"), 1);
}

}  // namespace
}  // namespace boardtest
