/*
 * Checks that the board's effect objects and the bubbles' own actions are reused instead of being
 * made anew for each play. The tests bring the board into a state by loading a level, landing a
 * bullet or setting flags by hand, then advance time with runFor and look at the pools, the
 * scene's children and the host's counters. Reuse is mostly shown by address: a raw pointer kept
 * from the first use is compared with the one found later. The order matters: bubbles are flagged
 * first, then the removal animation is played, and time must pass before the objects are back for
 * the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "BoardFixture.h"
#include "board/BubbleSizeMap.h"
#include "engine/core/GameConst.h"
#include "engine/sprites/AnimationEffect.h"
#include "platform/Actions.h"
#include "platform/ParticleExplosion.h"

namespace boardtest {
namespace {

using platform::Vec2;

// A board with the built data root: animations and particle files load, and
// the level scene has the two task icon pictures.
class EffectPoolTest : public BoardFixture {
protected:
    void beforeBoard() override {
        useDataRoot();
        // The two pictures differ in size, so a test can tell from an icon's content size which
        // one it was given.
        addLayoutElement("TaskFlyIcon_big", iconPicture(60));
        addLayoutElement("TaskFlyIcon_mid", iconPicture(40));
    }

    // The texture rectangle alone gives the sprite its content size; no image file is involved.
    static platform::Node::Ptr iconPicture(double side) {
        auto s = platform::Sprite::create();
        s->setTextureRect(platform::Rect(0, 0, side, side));
        return s;
    }

    // A level of empty rows with one multi-cell bubble.
    DifferentSizeBubble::Ptr loadMultiCell(const std::string& name, int size, CellIndex anchor) {
        Level level = levelOf({". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                               ". . . . . . . .", ". . . . . . . ."});
        // This is the level's one multi-cell bubble, which is why the return below can take index
        // 0.
        level.bubbles.push_back({anchor, name, size});
        board->loadLevelData(level);
        return board->bigBubbleInGame.at(0);
    }

    // Takes `made` objects, one more, gives some back and takes again: the pool
    // hands out the first usable in the order made and grows by one.
    template <class T>
    void expectFirstUsableGrowingByOne(const char* what, std::size_t made,
                                       const std::function<std::shared_ptr<T>()>& take,
                                       const std::function<void(T&)>& give,
                                       const std::function<std::size_t()>& size) {
        // Works for any pool with at least three objects, since out[1] and out[2] are given back
        // below. All of them must be usable on entry, or the first loop would already make the
        // pool grow. It ends with made + 1 objects, all handed out and none returned.
        SCOPED_TRACE(what);
        // A failed ASSERT leaves just this helper; the calling test goes on with its next pool.
        ASSERT_EQ(size(), made);
        // Holding the shared pointers keeps the objects alive, so the raw addresses in the set
        // below stay distinct and comparable.
        std::vector<std::shared_ptr<T>> out;
        std::set<T*> distinct;
        for (std::size_t i = 0; i < made; ++i) {
            out.push_back(take());
            ASSERT_TRUE(out.back());
            distinct.insert(out.back().get());
        }
        // As many different addresses as takes: nothing was handed out twice while in use.
        EXPECT_EQ(distinct.size(), made);
        EXPECT_EQ(size(), made);
        // Nothing is usable now, so this take has to make a new object: 5 becomes 6, or 10 becomes
        // 11.
        std::shared_ptr<T> extra = take();
        ASSERT_TRUE(extra);
        EXPECT_EQ(distinct.count(extra.get()), 0u);
        EXPECT_EQ(size(), made + 1);
        // Given back in the reverse of the order made. Getting out[1] before out[2] shows that the
        // place in the pool decides, not which object came back first; a last-in-first-out pool
        // would also give out[1] first, but a queue would give out[2].
        give(*out[2]);
        give(*out[1]);
        EXPECT_EQ(take().get(), out[1].get());
        EXPECT_EQ(take().get(), out[2].get());
        // The added object is last in the pool and the only usable one, so the next take must find
        // it without growing the pool again.
        give(*extra);
        EXPECT_EQ(take().get(), extra.get());
        EXPECT_EQ(size(), made + 1);
    }

    // Gives the number of objects handed out at the moment, for example 5 made and 4 usable gives
    // 1. The subtraction is unsigned and relies on the usable count never exceeding the size.
    template <class T>
    static std::size_t inUse(const UsablePool<T>& pool) {
        return pool.size() - pool.usableCount();
    }
};

TEST_F(EffectPoolTest, PoolsHandOutTheFirstUsableAndGrowByOne) {
    BubbleMatrix& b = *board;
    // The task icons become usable at the first level load.
    EXPECT_EQ(b.bigTaskIconPool().usableCount(), 0u);
    load({"1"});
    EXPECT_EQ(b.bigTaskIconPool().usableCount(), 5u);

    using Particle = XParticleSystemQuad;
    // One give-back call serves the big ice, middle ice and support pools alike, so the same
    // lambda is passed for the three of them.
    auto giveParticle = [&b](Particle& p) { b.putRemoveParticleToPool(p); };
    expectFirstUsableGrowingByOne<Particle>(
        "big ice particles", 5, [&b] { return b.getBigIceParticleFromPool(); }, giveParticle,
        [&b] { return b.bigIceParticlePool().size(); });
    expectFirstUsableGrowingByOne<Particle>(
        "middle ice particles", 5, [&b] { return b.getMiddleIceParticleFromPool(); }, giveParticle,
        [&b] { return b.middleIceParticlePool().size(); });
    expectFirstUsableGrowingByOne<Particle>(
        "support particles", 5, [&b] { return b.getSupportParticleFromPool(); }, giveParticle,
        [&b] { return b.supportParticlePool().size(); });
    expectFirstUsableGrowingByOne<DifferentSizeBubble>(
        "task fly icons", 5, [&b] { return b.getBigTaskFlyIcon(); },
        [&b](DifferentSizeBubble& i) { b.putBigTaskFlyIcon(i); },
        [&b] { return b.bigTaskIconPool().size(); });
    expectFirstUsableGrowingByOne<Bubble>(
        "honey sprites", 5, [&b] { return b.getHoneyBubbleFromPool(); },
        [&b](Bubble& h) { b.putHoneyBubbleToPool(h); },
        [&b] { return b.honeyBubblePool().size(); });
    expectFirstUsableGrowingByOne<platform::Sprite>(
        "poison marks", 10, [&b] { return b.getPosionAnimation(); },
        [&b](platform::Sprite& m) { b.putPosionToPool(m); },
        [&b] { return b.poisonMarkPool().size(); });
    expectFirstUsableGrowingByOne<platform::Sprite>(
        "cure marks", 10, [&b] { return b.getCureAnimation(); },
        [&b](platform::Sprite& m) { b.putCureToPool(m); },
        [&b] { return b.cureMarkPool().size(); });
    // The board takes a shared pointer here while the helper passes a reference, so the owner is
    // recovered with shared_from_this. That requires an object already held by a shared pointer,
    // which the pool objects are. The same call takes back both big and middle bubbles.
    auto giveBig = [&b](DifferentSizeBubble& m) {
        b.putBigBubbleToPool(std::static_pointer_cast<DifferentSizeBubble>(m.shared_from_this()));
    };
    expectFirstUsableGrowingByOne<DifferentSizeBubble>(
        "big multi-cell bubbles", 5, [&b] { return b.getBigBubbleFromPool(); }, giveBig,
        [&b] { return b.bigBubblePool().size(); });
    expectFirstUsableGrowingByOne<DifferentSizeBubble>(
        "middle multi-cell bubbles", 5, [&b] { return b.getMiddleBubbleFromPool(); }, giveBig,
        [&b] { return b.middleBubblePool().size(); });

    // A level load gives everything back.
    load({"1"});
    // The helper left every object handed out, so these counts come from the load alone: 5 made
    // plus 1 added is 6, and 10 plus 1 is 11 for the poison marks.
    EXPECT_EQ(b.bigIceParticlePool().usableCount(), 6u);
    EXPECT_EQ(b.bigTaskIconPool().usableCount(), 6u);
    EXPECT_EQ(b.honeyBubblePool().usableCount(), 6u);
    EXPECT_EQ(b.poisonMarkPool().usableCount(), 11u);
}

TEST_F(EffectPoolTest, APopEffectAskedForWhileAllPlayIsMadeAndKept) {
    const std::vector<std::string> rows = {"1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1",
                                           "1 1 1 1 1 1 1 1 1 1 1"};
    // The first round may make effects; the second must find the same number sufficient, so the
    // pool size stays at 33.
    for (int round = 0; round < 2; ++round) {
        load(rows);
        ASSERT_TRUE(board->markSameColor(centre(0, 2), "10000000.png"));
        // Three rows of eleven bubbles of one colour, all connected, give 33 removals from a
        // single mark.
        ASSERT_EQ(board->getNeedRemovedBubble().size(), 33u);
        board->playBubbleRemoveAnimation(false);
        // All 33 pops end on the same frame.
        runFor(0.1);
        std::size_t playing = 0;
        // A playing effect is a direct child of the scene, so the cast picks the effects out from
        // the board and the other nodes.
        for (const auto& child : scene->getChildren()) {
            playing += dynamic_cast<AnimationEffect*>(child.get()) ? 1 : 0;
        }
        EXPECT_EQ(playing, 33u) << round;
        EXPECT_EQ(board->effectPoolSize(), 33u) << round;
        // Once played, the effects leave the scene and serve the next removal.
        runFor(1);
        for (const auto& child : scene->getChildren()) {
            EXPECT_EQ(dynamic_cast<AnimationEffect*>(child.get()), nullptr) << round;
        }
    }
}

// One removal to play and the pool its particle must come from. The pool is named by a pointer to
// the getter, so the same loop body can check three different pools.
struct ParticleCase {
    const char* what;
    std::string name;  // a multi-cell picture, or empty for the support bubble
    int size;
    // The anchor for a multi-cell bubble, the cell itself for the support bubble. The support row
    // is the first of five strings, and the first string is the top row, so its third entry is
    // cell (2, 4).
    CellIndex cell;
    const UsablePool<XParticleSystemQuad>& (BubbleMatrix::*pool)() const;
};

TEST_F(EffectPoolTest, IceAndSupportParticlesStartWhereTheBubbleWent) {
    const std::string support = *BubbleConfig::getInstance().getSupportBubble();
    const ParticleCase cases[] = {
        {"big ice", "ice_size7.png", BUBBLESIZE_BIG, {4, 2}, &BubbleMatrix::bigIceParticlePool},
        {"middle ice",
         "ice_size3.png",
         BUBBLESIZE_MIDDLE,
         {4, 3},
         &BubbleMatrix::middleIceParticlePool},
        {"support", "", 0, {2, 4}, &BubbleMatrix::supportParticlePool},
    };
    for (const ParticleCase& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 expected;
        if (!c.name.empty()) {
            auto big = loadMultiCell(c.name, c.size, c.cell);
            // The removal is flagged by hand, without a shot, so just the effect of this one
            // bubble is played.
            big->samllBubbles.at(0)->removed = true;
            big->setBubbleRemoveState(true);
            // The particle hangs in the scene while the bubble's position is relative to the
            // board, so the board's offset has to be added. It is taken before the removal is
            // played, while the bubble is still in its place.
            expected = board->getPosition() + big->getPosition();
        } else {
            load({". . " + support + " . .", "", "", "", ""});
            Bubble* s = at(c.cell.column, c.cell.row);
            ASSERT_NE(s, nullptr);
            s->removed = true;
            expected = board->getPosition() + s->getPosition();
        }
        // The flags were set directly on the bubble, behind the board's back, so the board has to
        // be told that its state changed.
        board->setDirty();
        // The member pointer is applied to the raw pointer because the standard smart pointers
        // have no such operator. The outer parentheses are needed, as the call would otherwise
        // bind first.
        const auto& pool = (board.get()->*c.pool)();
        board->playBubbleRemoveAnimation(false);
        // Playing the removal takes no particle yet; it is taken during the frames that follow.
        EXPECT_EQ(inUse(pool), 0u);
        runFor(0.1);
        ASSERT_EQ(inUse(pool), 1u);
        // With none in use before, the first usable object is the pool's first entry, so the front
        // is the particle just started.
        const auto& p = pool.entries().front().object;
        EXPECT_EQ(p->getParent(), scene.get());
        EXPECT_EQ(p->getLocalZOrder(), GameConst::UI_LAYER);
        EXPECT_NEAR(p->getPositionX(), expected.x, 1e-9);
        EXPECT_NEAR(p->getPositionY(), expected.y, 1e-9);
        EXPECT_TRUE(p->isActive());
        // Finished, it leaves the scene and is usable again.
        testing::internal::CaptureStdout();
        runFor(2);
        // Reading the output also ends the capture, which must happen before the next case starts
        // its own.
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("removePaticle stop!!!"), std::string::npos);
        EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_EQ(inUse(pool), 0u);
    }
}

// One fallen task bubble and what the host must show: pending is checked right after the removal
// is played, score after the icon has arrived.
struct TaskCase {
    const char* what;
    std::string name;
    int size;
    bool lost;
    int pending;
    int score;
    // Not read for the lost level, where no icon flies.
    double iconSide;  // the icon picture's own size
};

TEST_F(EffectPoolTest, AFallenTaskBubbleRegistersItsScoreAndAppliesItOnArrival) {
    host.goalBarNode = platform::Node::create();
    host.goalBarNode->setPosition(540, 1800);
    scene->addChild(host.goalBarNode);
    const TaskCase cases[] = {
        {"big", "task_size7.png", BUBBLESIZE_BIG, false, 100, 100, 60},
        {"middle", "task_size3.png", BUBBLESIZE_MIDDLE, false, 50, 50, 40},
        {"big after the level was lost", "task_size7.png", BUBBLESIZE_BIG, true, 0, 0, 0},
    };
    for (const TaskCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto big = loadMultiCell(c.name, c.size, {4, 2});
        // Set after the level is loaded and before the removal, so that the removal itself sees
        // whether the level was lost.
        host.notBuy = c.lost;
        host.score = 0;
        host.pending = 0;
        host.taskArrivals = 0;
        board->removeRemainBubbles();
        board->playBubbleRemoveAnimation(true);
        // The points are registered at once but not yet added to the score; for the big bubble,
        // 100 are pending while the score is still 0.
        EXPECT_EQ(host.pending, c.pending);
        EXPECT_EQ(host.score, 0);
        const auto& icons = board->bigTaskIconPool();
        if (!c.lost) {
            ASSERT_EQ(inUse(icons), 1u);
            const auto& icon = icons.entries().front().object;
            EXPECT_EQ(icon->getParent(), scene.get());
            EXPECT_EQ(icon->getLocalZOrder(), board->getLocalZOrder() + 2);
            EXPECT_EQ(icon->getContentSize().width, c.iconSide);
            // Whatever the picture's own size, the icon is shown as wide as the bubble was: a 40
            // wide picture gets the scale size * kW / 40.
            EXPECT_DOUBLE_EQ(icon->getScaleX() * c.iconSide, c.size * kW);
            // The bubble itself went back at once.
            EXPECT_TRUE(big->canUse);
            EXPECT_TRUE(board->bigBubbleInGame.empty());
            // The icon must have left this point after 0.5 seconds with the score still unchanged,
            // and be gone after 1.1 seconds in all.
            const Vec2 start = icon->getPosition();
            runFor(0.5);
            EXPECT_GT((icon->getPosition() - start).length(), 1.0);
            EXPECT_EQ(host.score, 0);
            runFor(0.6);
            EXPECT_EQ(icon->getParent(), nullptr);
        } else {
            EXPECT_EQ(inUse(icons), 0u);
            // The same total time as the other branch, so a late score would show up here too.
            runFor(1.1);
        }
        EXPECT_EQ(host.score, c.score);
        // The pending points are used up on arrival, so they cannot be counted twice.
        EXPECT_EQ(host.pending, 0);
        EXPECT_EQ(host.taskArrivals, c.lost ? 0 : 1);
        EXPECT_EQ(inUse(icons), 0u);
        EXPECT_TRUE(big->canUse);
    }
}

TEST_F(EffectPoolTest, PopAndFallReuseTheBubblesOwnActions) {
    load({"1 2 3 4", "", ""});
    Bubble* b = at(0, 2);
    ASSERT_NE(b, nullptr);
    for (bool fall : {false, true}) {
        SCOPED_TRACE(fall ? "fall" : "pop");
        // Reset for each kind, because pop and fall keep separate actions, scaleto and dropto. An
        // untyped pointer holds the address of either.
        const void* first = nullptr;
        for (int use = 0; use < 3; ++use) {
            b->removed = true;
            // The hang flag selects the animation: false shrinks the bubble where it is, true lets
            // it drop.
            b->hang = fall;
            board->setDirty();
            board->playBubbleRemoveAnimation(false);
            const void* kept = fall ? static_cast<const void*>(b->dropto.get())
                                    : static_cast<const void*>(b->scaleto.get());
            ASSERT_NE(kept, nullptr);
            if (use == 0) {
                first = kept;
            }
            EXPECT_EQ(kept, first) << use;
            // Long enough for either animation to end and take the bubble off the board.
            runFor(0.6);
            ASSERT_EQ(b->getParent(), nullptr) << use;
            // The last bubble back is the next one out.
            ASSERT_EQ(board->getBubbleFromPool(), b);
            // Goes back to its old cell as the same object, otherwise the next use would compare
            // the actions of two different bubbles.
            board->addBubble(b->oriX, b->oriY, false, "10000000.png", b);
        }
    }
}

TEST_F(EffectPoolTest, AVanishingNullBubbleBurstsFromThePoolThenShowsItsTen) {
    load({"N 1 2 3", "", ""});
    Bubble* null = at(0, 2);
    ASSERT_NE(null, nullptr);
    // Worked out before the removal and from the bubble's own cell position, then converted from
    // the board's space into the scene's, where the burst is placed.
    const platform::Vec2 where =
        scene->convertToNodeSpace(board->convertToWorldSpace({null->oriX, null->oriY}));
    const void* kept = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        host.score = 0;
        // Called directly, without a shot, so the score and the burst below come from this bubble
        // alone.
        board->specials().removeNullBubble(*null, *board);
        // Its own shrink, made on the first vanishing and kept.
        ASSERT_TRUE(null->scaleto);
        if (round == 0) {
            kept = null->scaleto.get();
        }
        EXPECT_EQ(null->scaleto.get(), kept);
        // Two frames at 60 per second: enough for the burst to appear and the ten points to be
        // counted, and short enough that it is still playing.
        runFor(2.0 / 60);
        int bursts = 0;
        for (const auto& child : scene->getChildren()) {
            if (auto* e = dynamic_cast<AnimationEffect*>(child.get())) {
                ++bursts;
                EXPECT_NEAR(e->getPositionX(), where.x, 0.5);
                EXPECT_NEAR(e->getPositionY(), where.y, 0.5);
            }
        }
        EXPECT_EQ(bursts, 1);
        EXPECT_EQ(host.score, 10);
        EXPECT_EQ(null->getParent(), nullptr);
        // Lets the burst finish and leave the scene, so the second round counts one burst again
        // and not two.
        runFor(1);
        // The same bubble, back from the pool, is a null bubble again.
        ASSERT_EQ(board->getBubbleFromPool(), null);
        board->addBubble(null->oriX, null->oriY, false, pictureOf("N"), null);
    }
}

TEST_F(EffectPoolTest, TheSlideAndTheScrollsReuseTheBoardsOwnMoves) {
    // Both moves exist before any level is loaded, so the addresses are taken here and compared
    // after every round.
    const platform::Action* slide = board->slideAction();
    const platform::Action* scroll = board->scrollAction();
    ASSERT_TRUE(slide && scroll);
    std::vector<std::string> rows(12, "1 2 3 4 1 2 3 4");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        board->loadLevelData(levelOf(rows));
        EXPECT_FALSE(board->isLoadComplete());
        runFor(3);
        ASSERT_TRUE(board->isLoadComplete());
        // Read after the opening slide has ended, as the slide itself moves the board.
        const double y = board->getPositionY();
        ASSERT_TRUE(board->fastMoveDownMatrix(2 * kH));
        EXPECT_TRUE(board->isMoveDowning);
        runFor(0.5);
        EXPECT_FALSE(board->isMoveDowning);
        // Moving down lowers y, so two rows down is y - 2 * kH.
        EXPECT_NEAR(board->getPositionY(), y - 2 * kH, 1e-6);
        EXPECT_EQ(board->slideAction(), slide);
        EXPECT_EQ(board->scrollAction(), scroll);
    }
}

TEST_F(EffectPoolTest, ShakesAndFlightsReuseTheirActionsAcrossShots) {
    load({"1 2 . .", "", ""});
    Bubble* n = at(1, 2);
    ASSERT_NE(n, nullptr);
    const void* first = nullptr;
    // The first bullet lands to the right of the bubble at (1, 2), the second below it. Colour 3
    // does not occur in the level, and both are expected to land without removing anything.
    const std::pair<CellIndex, CellIndex> shots[] = {{{2, 2}, {1, 2}}, {{1, 1}, {1, 2}}};
    for (const auto& [target, touched] : shots) {
        auto bullet = bulletToward("30000000.png", target, touched);
        layer->addChild(bullet);
        ASSERT_EQ(board->isCollision(*bullet), GameConst::IS_COLLISION);
        bullet->removeFromParentAndCleanup(false);
        ASSERT_TRUE(n->shakeaction);
        if (!first) {
            first = n->shakeaction.get();
        }
        EXPECT_EQ(n->shakeaction.get(), first);
        EXPECT_EQ(n->shakeaction->getTarget(), n);
        // A restarted shake must not pile up on an earlier one.
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        // The shake has to end before the position is compared, and before the next shot starts it
        // again.
        runFor(0.5);
        // Shaken and back.
        EXPECT_NEAR(n->getPositionX(), n->oriX, 1e-9);
        EXPECT_NEAR(n->getPositionY(), n->oriY, 1e-9);
    }
    // The bullet's flight segment is re-timed too.
    auto bullet = BulletPool::getBulletFromPool("10000000.png");
    layer->addChild(bullet);
    bullet->setPosition(500, 100);
    bullet->shoot(500, 900, 1600, host);
    const void* move = bullet->moveto.get();
    // Shot again with no time in between, so the first flight is still running; the move must be
    // set to the new target and replace the old flight, not run beside it.
    bullet->shoot(100, 900, 1600, host);
    EXPECT_EQ(bullet->moveto.get(), move);
    EXPECT_EQ(bullet->getNumberOfRunningActions(), 1u);
    bullet->endFlight();
    bullet->removeFromParentAndCleanup(true);
}

TEST_F(EffectPoolTest, TheShakeMovesAMultiCellNeighbourWithItsCell) {
    auto big = loadMultiCell("common2_size7.png", BUBBLESIZE_BIG, {4, 2});
    // The rest position, which the offsets below are measured from and to which the bubble must
    // return.
    const Vec2 anchor = big->getPosition();
    // Landing right of the covered cell (5, 2): the bubble moves away, left.
    auto bullet = bulletToward("30000000.png", {6, 2}, {5, 2});
    layer->addChild(bullet);
    ASSERT_EQ(board->isCollision(*bullet), GameConst::IS_COLLISION);
    bullet->removeFromParentAndCleanup(false);
    Bubble* lander = at(6, 2);
    ASSERT_NE(lander, nullptr);
    const void* kept = big->shakeaction.get();
    ASSERT_NE(kept, nullptr);
    // Samples the shake at its far point, 15 to the left; 0.3 seconds later the bubble must be
    // back.
    runFor(0.2);
    EXPECT_NEAR(big->getPositionX(), anchor.x - 15, 1e-6);
    EXPECT_NEAR(big->getPositionY(), anchor.y, 1e-6);
    runFor(0.3);
    EXPECT_NEAR(big->getPositionX(), anchor.x, 1e-9);
    EXPECT_NEAR(big->getPositionY(), anchor.y, 1e-9);
    EXPECT_NEAR(lander->getPositionX(), lander->oriX, 1e-9);
    EXPECT_NEAR(lander->getPositionY(), lander->oriY, 1e-9);
    // A second landing beside it shakes it with the same action, down-left now.
    bullet = bulletToward("30000000.png", {5, 3}, {5, 2});
    layer->addChild(bullet);
    ASSERT_EQ(board->isCollision(*bullet), GameConst::IS_COLLISION);
    bullet->removeFromParentAndCleanup(false);
    EXPECT_EQ(big->shakeaction.get(), kept);
    runFor(0.2);
    // The push is 15 on each axis, not 15 along the diagonal: the bubble lies about 21 from its
    // rest position.
    EXPECT_NEAR(big->getPositionX(), anchor.x - 15, 1e-6);
    EXPECT_NEAR(big->getPositionY(), anchor.y - 15, 1e-6);
}

TEST_F(EffectPoolTest, ALevelLoadRestoresTheGoalBarPicture) {
    host.snow = platform::Node::create();
    scene->addChild(host.snow);
    host.snowScale = {0.5, 0.75};
    // Runs for 5 seconds but the load comes after 0.5, so the load must stop it; otherwise it
    // would go on scaling over the restored values.
    host.snow->runAction(platform::ScaleTo::create(5, 3));
    runFor(0.5);
    // Makes sure the scale really is off its stored value, or the check after the load would prove
    // nothing.
    ASSERT_NE(host.snow->getScaleX(), 0.5);
    load({"1"});
    EXPECT_EQ(host.snow->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(host.snow->getScaleX(), 0.5);
    // The two stored scales differ, so restoring both axes from one value would fail.
    EXPECT_EQ(host.snow->getScaleY(), 0.75);
}

TEST_F(EffectPoolTest, TheRemovalExplosionIsCopiedFromItsLayoutElement) {
    // Without the layout element there is nothing to copy, and callers get null.
    EXPECT_EQ(BubbleMatrix::copyRemoveExplosion(), nullptr);
    auto t = platform::ParticleSystem::createWithConfig(platform::explosionParticleConfig(77));
    t->setStartColor({0.1, 0.2, 0.3, 0.4});
    t->setEndColorVar({0.5, 0.5, 0.5, 0});
    t->setStartSize(21);
    t->setDuration(0.3);
    t->setLife(0.9);
    t->setGravity({1, -2});
    t->setSpeed(123);
    t->setAngle(33);
    t->setAngleVar(7);
    // The element holds the same system that was set up above, so the copy can be compared with it
    // field by field.
    addLayoutElement("BubbleRemoveExplosion", t);
    auto copy = BubbleMatrix::copyRemoveExplosion();
    ASSERT_TRUE(copy);
    // A separate object, so playing a copy leaves the layout element as it is.
    EXPECT_NE(copy.get(), t.get());
    EXPECT_EQ(copy->getTotalParticles(), 77);
    EXPECT_EQ(copy->getStartColor(), t->getStartColor());
    EXPECT_EQ(copy->getEndColorVar(), t->getEndColorVar());
    EXPECT_EQ(copy->getStartSize(), 21);
    EXPECT_EQ(copy->getDuration(), 0.3);
    EXPECT_EQ(copy->getLife(), 0.9);
    // The values are copied without arithmetic, so exact comparison of the numbers is fine.
    EXPECT_EQ(copy->getGravity().y, -2);
    EXPECT_EQ(copy->getSpeed(), 123);
    EXPECT_EQ(copy->getAngle(), 33);
    EXPECT_EQ(copy->getAngleVar(), 7);
}

TEST_F(EffectPoolTest, HiddenBubblesAreMadeVisibleAgain) {
    load({"1 2 3", "", ""});
    // Hidden directly on the bubble, so the board must be marked dirty before its list is read. A
    // hidden bubble is left out of that list: 3 become 2.
    at(1, 2)->setVisible(false);
    board->setDirty();
    EXPECT_EQ(board->getBubblesFromMatrix()->size(), 2u);
    board->setBubbleVisible();
    EXPECT_TRUE(at(1, 2)->isVisible());
    // No setDirty is needed here: setBubbleVisible brings the list up to date by itself.
    EXPECT_EQ(board->getBubblesFromMatrix()->size(), 3u);
}

// Without the data root no animation or particle file is there: the effects
// are skipped, once logged, and the bubbles go all the same.
class MissingEffectTest : public BoardFixture {};

TEST_F(MissingEffectTest, AMissingAnimationIsSkippedAndTheBubblesStillGo) {
    const std::string bomb = *BubbleConfig::getInstance().getBombBubble();
    // Two blasts far enough apart not to reach each other's cells.
    load({"1 2 3 4 5 1 2 3 4 5", ". . . . . . . . . .", ""});
    // The capture spans both shots, so a message repeated by the second blast would be found.
    testing::internal::CaptureStdout();
    for (int shot = 0; shot < 2; ++shot) {
        // The bullets land at (1, 1) and (7, 1), below the top row's bubbles at (1, 2) and (7, 2).
        auto bullet = bulletToward(bomb, {1 + 6 * shot, 1}, {1 + 6 * shot, 2});
        layer->addChild(bullet);
        EXPECT_EQ(board->isCollision(*bullet), GameConst::NEED_REMOVE_BUBBLE) << shot;
        bullet->removeFromParentAndCleanup(false);
    }
    std::string log = testing::internal::GetCapturedStdout();
    const std::size_t first = log.find("no animation \"10006\"");
    ASSERT_NE(first, std::string::npos) << log;
    // Searching from just after the first hit finds any repeat, so the message appears exactly
    // once for two blasts.
    EXPECT_EQ(log.find("no animation \"10006\"", first + 1), std::string::npos) << log;
    EXPECT_EQ(board->skippedEffectAnimations(), 0u);
    // Five cells for each blast, the bomb's own and four of the top row; the bubbles at (4, 2) and
    // (5, 2) lie between the blasts and stay.
    EXPECT_EQ(flagged(),
              (std::vector<CellIndex>{
                  {0, 2}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {6, 2}, {7, 1}, {7, 2}, {8, 2}, {9, 2}}));
    // The pops have no effect to show; they still score and go back.
    host.score = 0;
    board->playBubbleRemoveAnimation(false);
    runFor(1);
    // Ten removed bubbles at 10 points each.
    EXPECT_EQ(host.score, 100);
    EXPECT_TRUE(board->getNeedRemovedBubble().empty());
    for (const auto& child : scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<AnimationEffect*>(child.get()), nullptr);
    }
}

}  // namespace
}  // namespace boardtest
