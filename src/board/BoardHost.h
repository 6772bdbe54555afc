#pragma once
// What the board and its bullets need from the level scene, and nothing more:
// the scene's state and flags, the shot hooks, the score bar, the layout lines
// and the layers the board, its bullets and its effects live on. The level
// scene implements it; tests drive the board with a small host of their own.
//
// Positions of lines are y values in the game layer (the board's parent).

#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Node.h"

class Bubble;

// States of the level scene.
inline constexpr int STATE_PAUSE = 1;
inline constexpr int STATE_GAMING = 2;
inline constexpr int STATE_READY = 3;
inline constexpr int STATE_COMPLETE = 4;
inline constexpr int STATE_OVER = 5;
inline constexpr int STATE_SHOPING = 6;

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // --- the scene's state and flags ---
    virtual int state() const = 0;
    // The player declined to buy more shots in this level (the level is lost).
    virtual bool isnotBuyBullet() const = 0;
    // The remaining shots are being fired automatically at the end of a level.
    virtual bool isAutoShoot() const = 0;
    // The end of the aiming line; -1 once the bullet passed it.
    virtual double auxiliaryEndY() const = 0;
    virtual void setAuxiliaryEndY(double y) = 0;
    // The last random bullet colour and how often it came in a row.
    virtual std::optional<std::string> lastCreateBulletColor() const = 0;
    virtual int sameBulletCount() const = 0;
    virtual void setSameBulletData(const std::string& color) = 0;

    // --- layers ---
    // The parent of the board and the flying bullets (the layout root).
    virtual platform::Node* gameLayer() = 0;
    // Where effects, score pictures and flying sprites are added (the scene).
    virtual platform::Node* effectLayer() = 0;
    // The head-line node the board keeps on the head line, or null.
    virtual platform::Node::Ptr headLineNode() { return nullptr; }

    // --- layout lines ---
    virtual double headLineY() const = 0;
    virtual double bottomLineY() const = 0;
    virtual double dropLineY() const = 0;
    virtual double autoShootTopLineY() const = 0;
    // The shot marks fly here (the "BulletBag" element, game-layer points),
    // raised by the height of the banner advertisement under the level.
    virtual platform::Vec2 bulletBagPosition() const { return {0, 0}; }
    virtual double bannerHeight() const { return 0; }
    // The goal bar that honey bubbles and task icons fly to, or null.
    virtual platform::Node* goalBar() { return nullptr; }
    // The goal bar's animated picture and the scale it had when the bar was
    // made; a level load stops the picture and puts that scale back.
    virtual platform::Node::Ptr goalBarSnow() { return nullptr; }
    virtual platform::Vec2 goalBarSnowScale() const { return {1, 1}; }

    // --- shot hooks ---
    virtual void prepareBullet() = 0;
    // The scene's own shot completion (infection countdown, colour cycling, gifts).
    virtual void shootComplete() = 0;
    virtual void checkBulletCount() = 0;
    // A landing flagged bubbles: the scene starts the removal after its delay.
    virtual void playBubbleRemoveAnimation() = 0;
    // The bullet reached its wall point: compute and fire the next segment.
    virtual void reflection(Bubble& bullet) = 0;
    // Shots change by `delta` (negative takes shots away), from poison and cure twins.
    virtual void changeShootCount(int delta) { (void)delta; }

    // --- score bar (the one place score is added) ---
    virtual void changeScore(int score) = 0;
    // A bubble flying to a bar registers its score first ...
    virtual void setToAddScore(int score) = 0;
    // ... and applies it on arrival.
    virtual void changeScorebyToAddScore() = 0;
    // Popped bubbles of a colour match charge the skill bar.
    virtual void particlebulletshoot(platform::Vec2 centre, const std::optional<std::string>& color,
                                     int count, bool completed) = 0;
    // A honey bubble arrived at the goal bar ("ScaleShow" on "SnowBarsnow",
    // the count label refreshed).
    virtual void onHoneyArrived() {}
    // A task icon arrived at the goal bar ("ScaleShow" on "BigTaskIcon", the
    // task count refreshed).
    virtual void onTaskArrived() {}

    // --- presentation ---
    virtual void playEffect(const std::string& file) { (void)file; }
    // The removal sound, `times` times 0.1 s apart.
    virtual void playRemoveSound(int times) { (void)times; }
    // Plays a named action sequence of the action data on a node ("PopNice").
    virtual void playNamedAction(platform::Node& node, const std::string& name, double delay) {
        (void)node;
        (void)name;
        (void)delay;
    }
    // The "NiceSprite" and "ComboSprite" pictures, or null.
    virtual platform::Node::Ptr niceSprite() { return nullptr; }
    virtual platform::Node::Ptr comboSprite() { return nullptr; }
};
