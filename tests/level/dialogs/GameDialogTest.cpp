// The dialog base: where show attaches the mask and the dialog, what
// moveOut and hide leave attached, the callbacks' moments, the shared mask
// and the parent used when none is given.

#include <gtest/gtest.h>

#include "engine/layout/ObjectCreator.h"
#include "level/DialogFixture.h"
#include "level/GameScene.h"
#include "level/dialogs/GameDialog.h"

namespace {

using namespace dialogtest;

class GameDialogTest : public DialogFixture {
protected:
    // Dialogs "A" (z 30) and "B" (no z) sharing the mask "Mask" (z 29), and
    // "C" with the mask "Plain" (no z).
    void SetUp() override {
        DialogFixture::SetUp();
        parse(layoutRoot({node(2, 1, "A", 30), node(3, 1, "B"), node(4, 1, "C"),
                          maskRecord(5, 1, "Mask", 29), maskRecord(6, 1, "Plain")}));
        // Held here: the named registry holds its nodes weakly.
        for (const char* name : {"A", "B", "C", "Mask", "Plain"}) {
            held.push_back(ObjectCreator::getObjectByName(name));
            held.back()->removeFromParentAndCleanup(false);
        }
        parent = platform::Layer::create();
        scene->addChild(parent);
        frames(1);
    }

    static std::unique_ptr<GameDialog> make(const char* name, const char* mask) {
        return std::make_unique<GameDialog>(ObjectCreator::getObjectByName(name),
                                            ObjectCreator::getObjectByName(mask));
    }

    platform::Node::Ptr parent;
    std::vector<platform::Node::Ptr> held;
};

struct ZCase {
    const char* dialog;
    const char* mask;
    int dialogZ, maskZ;
};

TEST_F(GameDialogTest, ShowPutsTheMaskBeneathTheDialogAtTheirLayoutZOrdersOrFour) {
    const ZCase cases[] = {{"A", "Mask", 30, 29}, {"C", "Plain", 4, 4}, {"B", "Mask", 4, 29}};
    for (const auto& c : cases) {
        auto d = make(c.dialog, c.mask);
        d->show(parent.get());
        ASSERT_EQ(d->node()->getParent(), parent.get()) << c.dialog;
        ASSERT_EQ(d->masklayer()->getParent(), parent.get()) << c.dialog;
        EXPECT_EQ(d->node()->getLocalZOrder(), c.dialogZ) << c.dialog;
        EXPECT_EQ(d->masklayer()->getLocalZOrder(), c.maskZ) << c.dialog;
        EXPECT_TRUE(d->isShow());
        // Children are ordered by z-order, then by insertion: at equal or
        // lower z the mask, attached first, is drawn beneath.
        if (c.maskZ > c.dialogZ) {
            d->hide();
            continue;
        }
        const auto& kids = parent->getChildren();
        auto maskAt = std::find(kids.begin(), kids.end(), d->masklayer());
        auto dialogAt = std::find(kids.begin(), kids.end(), d->node());
        EXPECT_LT(maskAt - kids.begin(), dialogAt - kids.begin()) << c.dialog;
        d->hide();
    }
}

TEST_F(GameDialogTest, TwoShowsLeaveOneMaskAndOneDialogAndRunBeforeShowDetachedEachTime) {
    auto d = make("A", "Mask");
    std::vector<bool> attachedAtCallback;
    d->beforeShowCallback = [&] { attachedAtCallback.push_back(d->isShow()); };
    d->show(parent.get());
    seconds(0.2);
    d->show(parent.get());
    EXPECT_EQ(childrenNamed(*parent, d->node().get()), 1);
    EXPECT_EQ(childrenNamed(*parent, d->masklayer().get()), 1);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(attachedAtCallback, (std::vector<bool>{false, false}));
}

TEST_F(GameDialogTest, ShowCallbackRunsWhenMoveInHasEnded) {
    auto d = make("A", "Mask");
    int moved = 0;
    d->show(parent.get(), [&] { ++moved; });
    seconds(0.3);
    EXPECT_EQ(moved, 0);
    seconds(0.4);
    EXPECT_EQ(moved, 1);
    // "MoveIn" brought the dialog to its layout place.
    EXPECT_NEAR(d->node()->getPositionY(), 960, 1);
}

TEST_F(GameDialogTest, MoveOutDetachesTheMaskAndKeepsTheDialogAttachedUntilHidden) {
    auto d = make("A", "Mask");
    d->show(parent.get());
    seconds(0.7);
    int out = 0;
    d->moveOut([&] { ++out; });
    EXPECT_EQ(d->masklayer()->getParent(), nullptr);
    EXPECT_TRUE(d->isShow());
    seconds(0.5);
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(d->isShow());
    d->hide();
    EXPECT_FALSE(d->isShow());
    EXPECT_TRUE(d->node()->isVisible());  // hide leaves visibility alone
}

TEST_F(GameDialogTest, HideOfADialogNeverShownChangesNothing) {
    auto d = make("C", "Plain");
    d->hide();
    EXPECT_FALSE(d->isShow());
    EXPECT_EQ(d->masklayer()->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(GameDialogTest, TheSharedMaskGoesToTheDialogShownLast) {
    auto a = make("A", "Mask");
    auto b = make("B", "Mask");
    auto other = platform::Layer::create();
    scene->addChild(other);
    a->show(parent.get());
    b->show(other.get());
    EXPECT_EQ(a->masklayer()->getParent(), other.get());
    EXPECT_EQ(childrenNamed(*parent, a->masklayer().get()), 0);
    EXPECT_TRUE(a->isShow());
    EXPECT_TRUE(b->isShow());
}

TEST_F(GameDialogTest, WithoutAParentOrALevelSceneItShowsOnTheRunningSceneAndSaysSo) {
    ASSERT_FALSE(GameScene::exists());
    auto d = make("A", "Mask");
    d->show();
    EXPECT_EQ(d->node()->getParent(), scene.get());
    EXPECT_EQ(d->masklayer()->getParent(), scene.get());
    EXPECT_TRUE(logged("GameDialog.show: no level scene; attached to the running scene"));
    EXPECT_FALSE(GameScene::exists());  // no level scene made as a side effect
}

}  // namespace
