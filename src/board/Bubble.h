#pragma once
// A single-cell bubble: the bubbles in the board's cells, the flying bullet
// and the free-standing copies that fly to the goal bar. Its kind is nothing
// but the name of its picture (`color`), a type code of the bubble atlas.
//
// The flags `removed`, `hang`, `samecolor` and `canskill` carry a shot's
// outcome from the landing checks to the removal animation.

#include <memory>
#include <optional>
#include <string>

#include "board/BubbleKind.h"
#include "board/CellKey.h"
#include "board/HexGrid.h"
#include "board/RetimedActions.h"
#include "platform/Actions.h"
#include "platform/Sprite.h"

class BoardHost;
class DifferentSizeBubble;

class Bubble : public platform::Sprite {
public:
    using Ptr = std::shared_ptr<Bubble>;

    // --- pictures and creation ---
    // A free-standing sprite on the atlas texture, with the picture and size.
    static Ptr createAsSprite(const std::string& color);
    // A board sprite cut to the picture, one cell width square; `color` stays
    // unset until the board places it.
    static Ptr createWithBatchNode(const std::string& filename);
    // Sets `color`, cuts the picture from the atlas and scales the sprite to a
    // square of side cell width x `size`. A picture missing from the atlas is
    // drawn empty.
    static void setColorWithTextureRect(Bubble& bubble, const std::string& color, double size = 1);
    static void setColor(Bubble& bubble, const std::string& color) {
        setColorWithTextureRect(bubble, color, 1);
    }
    // The cell width the pictures are sized to (set by the board).
    static void setCellWidth(double w) { cellWidth_ = w; }
    static double cellWidth() { return cellWidth_; }

    // --- colour predicates over picture names ---
    static bool isRainbowColor(std::string_view c) { return c == "9.png"; }
    static bool isHoneyColor(std::string_view c) { return is(c, BubbleKind::Honey); }
    static bool isStoneColor(std::string_view c) { return is(c, BubbleKind::Stone); }
    static bool isSpkieColor(std::string_view c) { return is(c, BubbleKind::Spike); }
    static bool isLightningColor(std::string_view c) { return is(c, BubbleKind::Lightning); }
    static bool isSameColor(std::string_view c) { return is(c, BubbleKind::SameColor); }
    static bool isNullBubble(std::string_view c) { return is(c, BubbleKind::Null); }
    static bool isInfectBubble(std::string_view c) { return is(c, BubbleKind::Infect); }
    static bool isBombBubble(std::string_view c) { return is(c, BubbleKind::Bomb); }
    static bool isEmptyColor(std::string_view c) { return is(c, BubbleKind::Empty); }
    static bool isSupportBubble(std::string_view c) { return is(c, BubbleKind::Support); }
    static bool isGiftBubble(std::string_view c) { return is(c, BubbleKind::Gift); }
    static bool isSkillBubble(std::string_view c) { return is(c, BubbleKind::Skill); }
    static bool isNormalBubble(std::string_view c) { return is(c, BubbleKind::Plain); }
    static bool isWidgetColor(std::string_view c) { return BubbleKinds::isWidget(c); }
    // The multi-cell pictures by kind: ice, task, colour-cycling.
    static bool isDiffSize_IceBubble(std::string_view c);
    static bool isDiffSize_TaskBubble(std::string_view c);
    static bool isDiffSize_ChangeColorBubble(std::string_view c);

    // The tint of each plain colour ("20000000.png": 255, 195, 26), used for
    // the aiming dots of the loaded bullet; nothing for any other picture.
    static std::optional<platform::Color3B> BubbleRGBColor(std::string_view color);

    // The cached role and colour number of this bubble's picture.
    BubbleKind kind() const { return kind_; }
    std::uint64_t colorNumber() const { return colorNumber_; }

    // --- bullet flight ---
    // Starts one straight segment towards (x1, y1) at `speed` points per second;
    // the per-frame update asks the board each frame.
    void shoot(double x1, double y1, double speed, BoardHost& host);
    // Ends the flight: the move and the per-frame update stop.
    void endFlight();
    bool isFlying() const { return flying_; }
    void update(double dt) override;

    // --- fields ---
    std::string color;
    double oriX = 0, oriY = 0;
    bool removed = false;
    bool hang = false;
    bool samecolor = false;
    bool canskill = false;
    std::shared_ptr<DifferentSizeBubble> bigBubble;
    std::string bigColor;
    platform::Node::Ptr clock;
    int removeIndex = 0;
    double originalX = 1, originalY = 1;
    // In the board's free list (so a bubble is never handed back twice).
    bool pooled = false;
    // Scratch mark of the board's walks over the grid.
    unsigned walkMark = 0;
    // The cell of (oriX, oriY) as the board last placed it: its key, and its
    // column and row when the position is a cell centre (`onGrid`).
    CellKey cellKey;
    CellIndex cellIndex;
    bool onGrid = false;

    // Kept actions, made on first use and re-timed for every later one: the
    // bullet's flight segment, the pop, the fall, and the shake (its two
    // halves, out and back, are one action).
    std::shared_ptr<MoveToPoint> moveto;
    std::shared_ptr<ShrinkTo> scaleto;
    std::shared_ptr<DropCurve> dropto;
    std::shared_ptr<ShakeMove> shakeaction;

    // Flight of a bullet.
    platform::Vec2 destation;
    platform::Vec2 previousPos;
    double cos = 0, sin = 1;
    double speed = 0;
    int reflectCount = 0;
    bool scoreAnimationPlayed = false;

private:
    static bool is(std::string_view c, BubbleKind k) { return BubbleKinds::classify(c) == k; }
    void flightStep();

    BubbleKind kind_ = BubbleKind::Other;
    std::uint64_t colorNumber_ = 0;
    BoardHost* host_ = nullptr;
    bool flying_ = false;
    static inline double cellWidth_ = 98;
};
