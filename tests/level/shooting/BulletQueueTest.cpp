// Which colours the loaded and next bullets get: the level's fixed list
// first, then random ones, each checked against the board's palette; the
// queue pushed back by a special bullet; and the bullets' hop on screen.

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "level/AimTestSupport.h"
#include "level/shooting/BulletQueue.h"
#include "level/shooting/Bullets.h"

namespace {

// Drives a BulletQueue over a fake board, so each expected colour can be traced to a fixed list or
// to scripted draws. The queue asks the board through callbacks, and a draw reports back to the
// queue, which counts runs of one colour. BulletHopTest adds sprites and a Bullets object over the
// same queue, acts as its host, and checks what is visible before, during and after the hop.
// Unless a test changes the board it holds C1 and C2, so C3 to C5 are colours to be refused.
const std::string C1 = "10000000.png", C2 = "20000000.png", C3 = "30000000.png",
                  C4 = "40000000.png", C5 = "50000000.png";

// A board palette of given colours; random draws come from a script.
struct FakePalette {
    std::set<std::string> onBoard;
    bool changeColor = false;
    std::deque<std::string> draws;
    int drawn = 0;
    // Set by the fixture before the first draw, because randomColor writes through it.
    BulletQueue* queue = nullptr;

    // The callbacks point at this object, so a test can change onBoard or draws after the queue is
    // built and the queue sees it at once. The object must stay in place as long as the queue is
    // used.
    BulletQueue::Palette palette() {
        BulletQueue::Palette p;
        p.hasColor = [this](const std::string& c) { return onBoard.count(c) > 0; };
        p.isEmpty = [this] { return onBoard.empty(); };
        p.hasChangeColorBubble = [this] { return changeColor; };
        p.randomColor = [this] {
            ++drawn;
            // With the script used up, the draw falls back to the lowest colour in the set, C1 on
            // {C1, C2}; that needs a board that is not empty.
            std::string c = draws.empty() ? *onBoard.begin() : draws.front();
            if (!draws.empty()) {
                draws.pop_front();
            }
            // A random draw is what lengthens the run, so it is reported here; colours dealt from
            // a fixed list do not pass this line.
            queue->setSameBulletData(c);
            return c;
        };
        return p;
    }
};

class TestPreview : public BulletPreview {
public:
    bool use = true;
    std::string color;
    int shown = 0;
    bool isUse() const override { return use; }
    const std::string& getMoreColor() const override { return color; }
    void setMoreColor(const std::string& c) override { color = c; }
    void setMoreBubbleIcon() override { ++shown; }
};

class BulletQueueTest : public aimtest::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        board.onBoard = {C1, C2};
        board.queue = &queue;
    }
    FakePalette board;
    // Declared after board, since members are built in order and the palette is taken from board.
    BulletQueue queue{board.palette()};
};

TEST_F(BulletQueueTest, FixedColoursAreDealtFirstInOrder) {
    board.draws = {C2, C1};
    queue.resetColorList(std::vector<std::string>{C1, C2});
    queue.deal();
    EXPECT_EQ(queue.loaded(), C1);
    EXPECT_EQ(queue.next(), C2);
    EXPECT_EQ(board.drawn, 0);
    // Later colours are random; fixed ones leave the run alone.
    queue.advance();
    EXPECT_EQ(queue.loaded(), C2);
    EXPECT_EQ(queue.next(), C2);
    EXPECT_EQ(board.drawn, 1);
    // The fixed C2 and the drawn C2 follow each other, yet the run is 1; had the fixed one been
    // counted it would be 2.
    EXPECT_EQ(queue.sameBulletCount(), 1);
}

TEST_F(BulletQueueTest, AFixedColourOffTheBoardIsUsedUpAndReplaced) {
    board.draws = {C3, C2};  // C3 is not on the board either: drawn again
    queue.resetColorList(std::vector<std::string>{C4, C1, C5});
    queue.deal();
    // C4 is dropped and the list's next entry, C1, stands in for it without a draw. Then C5 is
    // dropped with the list at its end, so C3 is drawn and refused, and C2 is drawn and kept.
    EXPECT_EQ(queue.loaded(), C1);
    EXPECT_EQ(queue.next(), C2);
    EXPECT_TRUE(queue.colorlist().empty());
    EXPECT_EQ(board.drawn, 2);
}

TEST_F(BulletQueueTest, ALevelWithoutFixedColoursDealsRandomOnes) {
    board.draws = {C2, C1};
    for (const auto& list : {std::optional<std::vector<std::string>>{},
                             std::optional<std::vector<std::string>>{std::vector<std::string>{}}}) {
        board.draws = {C2, C1};
        queue.resetColorList(list);
        // In the second round this also shows that the reset forgets the C1 drawn last in the
        // first round.
        EXPECT_FALSE(queue.lastCreateBulletColor());
        queue.deal();
        EXPECT_EQ(queue.loaded(), C2);
        EXPECT_EQ(queue.next(), C1);
    }
}

TEST_F(BulletQueueTest, WhichColoursMayBeUsedAsTheyAre) {
    struct Case {
        std::string color;
        std::set<std::string> onBoard;
        bool changeColor;
        bool kept;
    };
    const std::vector<Case> cases = {
        {C1, {C1, C2}, false, true},
        {C3, {C1, C2}, false, false},
        {"9.png", {C1}, false, true},           // rainbow
        {"100000000.png", {C1}, false, true},   // lightning
        {"300000000.png", {C1}, false, true},   // bomb
        {"500000000.png", {C1}, false, true},   // skill
        {C3, {}, false, true},                  // nothing on the board
        {C3, {C1}, true, true},                 // a colour-cycling bubble
        {"110000000.png", {C1}, false, false},  // honey is no bullet
    };
    for (const Case& c : cases) {
        board.onBoard = c.onBoard;
        board.changeColor = c.changeColor;
        // A refused colour is replaced by this one draw; C1 is on the board in both cases that
        // refuse, so it is accepted at once.
        board.draws = {C1};
        const std::string got = queue.ensureBulletColor(c.color);
        EXPECT_EQ(got, c.kept ? c.color : C1) << c.color;
    }
}

TEST_F(BulletQueueTest, TheRunCountsRepeatsOfTheLastRandomColour) {
    std::vector<int> counts;
    for (const std::string& c : {C1, C1, C1, C2, C2}) {
        queue.setSameBulletData(c);
        counts.push_back(queue.sameBulletCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(*queue.lastCreateBulletColor(), C2);
    queue.resetColorList(std::nullopt);
    // The reset leaves 0 and not 1, because no colour has been drawn since.
    EXPECT_EQ(queue.sameBulletCount(), 0);
}

TEST_F(BulletQueueTest, ANextColourThatLeftTheBoardIsReplacedWhenShotsAreCounted) {
    queue.setLoaded(C1);
    queue.setNext(C2);
    board.onBoard = {C1};
    board.draws = {C1};
    queue.revalidateNext();
    EXPECT_EQ(queue.next(), C1);
}

TEST_F(BulletQueueTest, ASpecialBulletPushesTheQueueBack) {
    queue.setLoaded(C1);
    queue.setNext(C2);
    // The loaded colour moves to next and the old next is kept aside as replaceBubbleColor, which
    // frees the loaded place for the special set afterwards.
    queue.changeBulletOrderBack();
    EXPECT_EQ(queue.next(), C1);
    EXPECT_EQ(queue.replaceBubbleColor(), C2);
    // With a special loaded nothing moves.
    queue.setLoaded("9.png");
    // If this push moved anything, 9.png would land in next and the C2 kept aside would be lost.
    queue.changeBulletOrderBack();
    EXPECT_EQ(queue.next(), C1);
    EXPECT_EQ(queue.replaceBubbleColor(), C2);

    TestPreview preview;
    preview.color = C3;
    queue.setPreview(&preview);
    queue.setLoaded(C1);
    queue.setNext(C2);
    // The preview adds one place to the chain: C1 goes to next, C2 to the preview and C3 aside.
    queue.changeBulletOrderBack();
    EXPECT_EQ(queue.next(), C1);
    EXPECT_EQ(preview.color, C2);
    EXPECT_EQ(queue.replaceBubbleColor(), C3);
}

TEST_F(BulletQueueTest, WithThePreviewTheNextBulletTakesItsColour) {
    TestPreview preview;
    queue.setPreview(&preview);
    board.onBoard = {C1, C2, C3};
    board.draws = {C1, C2, C3};
    // A deal with the preview in use takes three draws, one each for loaded, next and preview.
    queue.deal();
    EXPECT_EQ(queue.loaded(), C1);
    EXPECT_EQ(queue.next(), C2);
    EXPECT_EQ(preview.color, C3);
    queue.advance();
    EXPECT_EQ(queue.loaded(), C2);
    EXPECT_EQ(queue.next(), C3);
    // Not in use: a fresh colour.
    preview.use = false;
    board.draws = {C1};
    queue.advance();
    EXPECT_EQ(queue.next(), C1);
}

// The bullets on screen: both shown at a deal, and after a shot the next one
// hops into the launcher.
class BulletHopTest : public BulletQueueTest, public BulletsHost {
protected:
    void SetUp() override {
        BulletQueueTest::SetUp();
        cur = platform::Sprite::create();
        pre = platform::Sprite::create();
        rest = platform::Node::create();
        hop = platform::Node::create();
        cur->setPosition(540, 200);
        pre->setPosition(380, 150);
        for (const platform::Node::Ptr& n : std::vector<platform::Node::Ptr>{cur, pre, rest, hop}) {
            layer->addChild(n);
        }
        bullets = std::make_unique<Bullets>(queue, *this, cur, pre, rest, hop);
    }
    // Bullets was given the host and the scene nodes, so it goes before the base fixture takes the
    // level down.
    void TearDown() override {
        bullets.reset();
        BulletQueueTest::TearDown();
    }
    bool isShooting() const override { return shooting; }
    bool isAutoShoot() const override { return autoShoot; }
    void setShooterAngle(double a) override { angle = a; }
    void resetShooter() override { ++shooterResets; }

    bool shooting = false, autoShoot = false;
    double angle = 0;
    int shooterResets = 0;
    platform::Sprite::Ptr cur, pre;
    platform::Node::Ptr rest, hop;
    std::unique_ptr<Bullets> bullets;
};

TEST_F(BulletHopTest, ABulletFromTheColourListTakesTheFixedColoursThenDrawnOnes) {
    board.draws = {C2};
    queue.resetColorList(std::vector<std::string>{C1});
    auto bullet = platform::Sprite::create();
    EXPECT_EQ(bullets->setBulletColorByColorlist(*bullet), C1);
    EXPECT_TRUE(queue.colorlist().empty());
    EXPECT_EQ(board.drawn, 0);
    EXPECT_EQ(bullets->setBulletColorByColorlist(*bullet), C2);
    EXPECT_EQ(board.drawn, 1);
}

TEST_F(BulletHopTest, ADealShowsBothBulletsAndTheAngle) {
    board.draws = {C1, C2};
    // Hidden first, so that the check below shows the deal itself made it visible.
    cur->setVisible(false);
    bullets->setCharacter(90);
    EXPECT_EQ(angle, 90);
    EXPECT_TRUE(cur->isVisible());
    EXPECT_TRUE(pre->isVisible());
    ASSERT_TRUE(bullets->jumpBullet());
    EXPECT_FALSE(bullets->jumpBullet()->isVisible());
    EXPECT_EQ(bullets->jumpBullet()->getParent(), layer.get());
    // While a bullet flies the loaded one stays hidden.
    shooting = true;
    cur->setVisible(false);
    board.draws = {C1, C2};
    bullets->setCharacter(120);
    EXPECT_FALSE(cur->isVisible());
}

TEST_F(BulletHopTest, AfterAShotTheNextBulletHopsIntoTheLauncher) {
    // Two draws serve the deal, and the third fills the next place once C2 has moved up.
    board.draws = {C1, C2, C1};
    bullets->setCharacter(90);
    bullets->prepareBullet();
    EXPECT_EQ(shooterResets, 1);
    EXPECT_EQ(queue.loaded(), C2);
    EXPECT_EQ(queue.next(), C1);
    EXPECT_FALSE(cur->isVisible());
    EXPECT_FALSE(pre->isVisible());
    EXPECT_TRUE(bullets->jumpBullet()->isVisible());
    EXPECT_FALSE(rest->isVisible());
    EXPECT_TRUE(hop->isVisible());
    // 0.6 s covers the whole hop, after which the two fixed sprites take over again from the jump
    // bullet.
    runFor(0.6);
    EXPECT_TRUE(cur->isVisible());
    EXPECT_TRUE(pre->isVisible());
    EXPECT_FALSE(bullets->jumpBullet()->isVisible());
    EXPECT_TRUE(rest->isVisible());
    EXPECT_FALSE(hop->isVisible());
    // 540 is the x of cur, so the jump bullet ended on the loaded bullet's place.
    EXPECT_NEAR(bullets->jumpBullet()->getPositionX(), 540, 1e-6);
}

TEST_F(BulletHopTest, DuringTheAutomaticFiringThereIsNoHop) {
    board.draws = {C1, C2, C1};
    bullets->setCharacter(90);
    autoShoot = true;
    bullets->prepareBullet();
    // No frame runs between the call and these checks, so both bullets have to be shown at once.
    EXPECT_TRUE(cur->isVisible());
    EXPECT_TRUE(pre->isVisible());
    EXPECT_FALSE(bullets->jumpBullet()->isVisible());
}

}  // namespace
