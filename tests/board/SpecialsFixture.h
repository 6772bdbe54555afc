#pragma once
// The board fixture with the special bubbles' modules set up: the countdown
// labels made fresh for every test, a scene side of the infection that records
// honey infections, and helpers to check one landing and to read labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/GiftBubble.h"
#include "board/InfectBubble.h"
#include "board/PoisonousBubble.h"
#include "engine/widgets/StrokeTTFFont.h"

namespace boardtest {

struct RecordingInfectHost : InfectHost {
    bool infected = false;
    std::vector<Bubble*> honey;
    bool isHoneyColorInfected() const override { return infected; }
    void honeyInfected(Bubble& b) override {
        infected = true;
        honey.push_back(&b);
    }
};

// A bullet landing on a small board, and what it flags.
struct LandingCase {
    const char* what;
    std::vector<std::string> rows;
    std::string bullet;
    CellIndex target, touched;
    int code;
    std::vector<CellIndex> removed;
    std::vector<CellIndex> fallen;
};

class SpecialsFixture : public BoardFixture {
protected:
    void beforeBoard() override {
        InfectBubble::getInstance().init(nullptr);
        InfectBubble::getInstance().setHost(&infectHost);
        GiftBubble::reset();
        PoisonousBubble::initMap();
    }

    void TearDown() override {
        InfectBubble::getInstance().reset();
        InfectBubble::getInstance().setHost(nullptr);
        GiftBubble::reset();
        BoardFixture::TearDown();
    }

    static InfectBubble& infect() { return InfectBubble::getInstance(); }

    // The countdown of `n` shots.
    void countDown(int n) {
        for (int i = 0; i < n; ++i) {
            infect().decreaseBubbleNum(*board);
        }
    }

    // The text of a bubble's countdown label, or "" without one.
    static std::string clockText(const Bubble* b) {
        if (!b || !b->clock) {
            return "";
        }
        const StrokeTTFFont* label = StrokeTTFFont::from(b->clock);
        return label ? label->getString() : "?";
    }

    // One landing: the shot's code, the cells it flags, those of them that
    // fall, and a combo of one. Load the board first.
    void expectLanding(const LandingCase& c) {
        board->combo = 0;
        EXPECT_EQ(shoot(c.bullet, c.target, c.touched), c.code) << c.what;
        EXPECT_EQ(flagged(), c.removed) << c.what;
        EXPECT_EQ(flagged(true), c.fallen) << c.what;
        EXPECT_EQ(board->combo, 1) << c.what;
    }

    static std::string picture(const char* role) {
        const BubbleConfig& c = BubbleConfig::getInstance();
        const std::string r = role;
        if (r == "infect")
            return *c.getInfectBubble();
        if (r == "stone")
            return *c.getStoneBubble();
        if (r == "honey")
            return *c.getHoneyBubble();
        if (r == "infectHoney")
            return *c.getInfectHoneyBubble();
        if (r == "support")
            return *c.getSupportBubble();
        if (r == "gift")
            return *c.getGiftBubble();
        if (r == "sameColor")
            return *c.getSameColorBubble();
        if (r == "transparent")
            return *c.getTransparentBubble();
        if (r == "poisonTransparent")
            return *c.getPoisonTransparent();
        return pictureOf(r);
    }

    RecordingInfectHost infectHost;
};

}  // namespace boardtest
