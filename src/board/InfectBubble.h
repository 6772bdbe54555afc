#pragma once
// The infecting bubble: a countdown label that starts at 5 and drops by one at
// every shot. At 0 the bubble infects one of the two cells below it and turns
// to stone. An infected plain, poison or cure bubble becomes an infecting
// bubble with a new countdown; an infected honey bubble takes the infected
// honey picture and stops the level until the player cancels the infection.
//
// The labels are made once and reused: a label without a parent is free. The
// level scene answers whether a honey bubble is infected and hears of a new
// honey infection through an InfectHost.

#include <memory>
#include <string>
#include <vector>

#include "board/RetimedActions.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

class Bubble;
class BubbleMatrix;

// What the infection needs from the level scene.
class InfectHost {
public:
    virtual ~InfectHost() = default;
    virtual bool isHoneyColorInfected() const = 0;
    // A honey bubble was infected: the scene sets its flag and hands the
    // bubble to the cancel-infection dialog.
    virtual void honeyInfected(Bubble& honey) = 0;
};

class InfectBubble {
public:
    static constexpr int CLOCK_NUMBER = 5;
    static constexpr std::size_t LABEL_COUNT = 50;

    static InfectBubble& getInstance();

    // Makes the 50 labels as copies of `templ` (the layout element
    // "ShootCountLabel"; a plain outlined label without one) and registers the
    // countdown as the handler of "changeclocknumber". Labels made earlier are
    // dropped.
    void init(const platform::Node::Ptr& templ);
    bool isInitialised() const { return !labels_.empty(); }
    // The scene's side of the infection; null gives a flag kept here.
    void setHost(InfectHost* host) { host_ = host; }
    InfectHost& host() { return host_ ? *host_ : ownHost_; }

    // Drops every label and forgets the counting bubbles (every level load).
    void reset();
    // The first free label in creation order. When all are in use one more is
    // made (and kept), so a busy board never leaves a bubble without its count.
    platform::Node::Ptr getClock();
    // The bubble takes a free label at 5, shown at its cell centre on the
    // board's node at z-order 3.
    void addClock(Bubble* bubble);
    // The bubble's label is detached (free again) and the bubble stops counting.
    void removeClock(Bubble& bubble);
    platform::Node::Ptr isHasClock(const Bubble& bubble) const;
    // Every countdown back to 5 (extra shots bought, infection cancelled).
    void setClockNumberToMax();
    // The countdown of one shot on the board's instance.
    void decreaseBubbleNum();
    void decreaseBubbleNum(BubbleMatrix& board);
    void removeAllBubbleClock();
    void makeZeroToStone(Bubble& bubble);
    void infectDownBubble(Bubble& bubble, BubbleMatrix& board);
    // Whether a picture can be infected: plain, honey, poison or cure.
    static bool isNormalBubble(const Bubble& bubble);
    static bool isNormalBubble(const std::string& color);

    // A shaken bubble carries its label along: out by `by` in `half` seconds and back.
    void shakeClock(Bubble& bubble, platform::Vec2 by, double half);

    // The value a label shows, or -1 for a node that is no label of this module.
    int clockNumber(const platform::Node* label) const;
    std::size_t labelCount() const { return labels_.size(); }
    // The counting bubbles, in the order they got their label.
    std::vector<Bubble*> bubbleContainer() const;

private:
    struct Label {
        platform::Node::Ptr node;
        int num = CLOCK_NUMBER;
        std::shared_ptr<ShakeMove> shake;
    };
    struct OwnHost : InfectHost {
        bool infected = false;
        bool isHoneyColorInfected() const override { return infected; }
        void honeyInfected(Bubble&) override { infected = true; }
    };

    Label* labelOf(const platform::Node* node);
    const Label* labelOf(const platform::Node* node) const;
    platform::Node::Ptr makeLabel();
    void show(Label& label);

    platform::Node::Ptr template_;
    std::vector<Label> labels_;
    std::vector<std::weak_ptr<platform::Node>> bubbles_;
    // The two cells below a cell: lower left first.
    std::vector<platform::Vec2> hitspaces_;
    InfectHost* host_ = nullptr;
    OwnHost ownHost_;
};
