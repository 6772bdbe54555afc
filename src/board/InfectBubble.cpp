/*
 * Runs the countdowns of infecting bubbles and spreads the infection downwards. addClock ties a
 * bubble to a label from a reusable stock, decreaseBubbleNum lowers the counts, and a bubble that
 * reaches 0 goes through infectDownBubble and then makeZeroToStone. The stock owns its labels and
 * a label's parent marks it as taken, while the counting bubbles are held by weak pointers, so a
 * destroyed bubble simply drops out. An infected honey bubble, reported through the host, freezes
 * the counting.
 */
#include "board/InfectBubble.h"

#include <algorithm>
#include <cstdio>

#include "board/Bubble.h"
#include "board/BubbleConfig.h"
#include "board/BubbleMatrix.h"
#include "engine/core/EventCenter.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "platform/LogSink.h"
#include "platform/Random.h"

using platform::Vec2;

namespace {

void logLine(const std::string& text) {
    platform::logLine("InfectBubble: " + text);
}

constexpr const char* kHandlerId = "InfectBubble.decreaseBubbleNum";
constexpr int kClockZOrder = 3;

}  // namespace

InfectBubble& InfectBubble::getInstance() {
    static InfectBubble instance;
    return instance;
}

void InfectBubble::init(const platform::Node::Ptr& templ) {
    EventCenter::registerHandler(EventHandler::CHANGE_CLOCK_NUMBER, kHandlerId,
                                 [](const EventCenter::Responder&, const EventArgs&) {
                                     InfectBubble::getInstance().decreaseBubbleNum();
                                 });
    // Bubbles must let go of their labels before the stock is emptied; otherwise they would hold
    // nodes that labelOf no longer finds.
    removeAllBubbleClock();
    // A template that is not a StrokeTTFFont is treated like none, and makeLabel then creates
    // plain labels.
    template_ = StrokeTTFFont::from(templ) ? templ : nullptr;
    labels_.clear();
    labels_.reserve(LABEL_COUNT);
    for (std::size_t i = 0; i < LABEL_COUNT; ++i) {
        labels_.push_back({makeLabel(), CLOCK_NUMBER, nullptr});
    }
}

platform::Node::Ptr InfectBubble::makeLabel() {
    if (const StrokeTTFFont* t = StrokeTTFFont::from(template_)) {
        return t->clone();
    }
    return StrokeTTFFont::create();
}

// Finds a label by node address. The result points into labels_, so it must not be kept across a
// getClock call, which may grow the vector.
InfectBubble::Label* InfectBubble::labelOf(const platform::Node* node) {
    for (Label& l : labels_) {
        if (l.node.get() == node) {
            return &l;
        }
    }
    return nullptr;
}

const InfectBubble::Label* InfectBubble::labelOf(const platform::Node* node) const {
    return const_cast<InfectBubble*>(this)->labelOf(node);
}

void InfectBubble::show(Label& label) {
    if (StrokeTTFFont* text = StrokeTTFFont::from(label.node)) {
        text->setNumber(label.num);
    }
}

// Cuts the links between bubbles and labels but keeps the labels themselves for the next use.
void InfectBubble::reset() {
    removeAllBubbleClock();
    bubbles_.clear();
}

// Finding a label does not reserve it: it stays free until it gets a parent, so two calls with no
// addChild between them return the same node.
platform::Node::Ptr InfectBubble::getClock() {
    if (labels_.empty()) {
        // The scene made no labels (a board driven on its own): plain ones.
        init(nullptr);
    }
    for (Label& l : labels_) {
        if (!l.node->getParent()) {
            return l.node;
        }
    }
    logLine("all " + std::to_string(labels_.size()) + " countdown labels in use; one more made");
    labels_.push_back({makeLabel(), CLOCK_NUMBER, nullptr});
    return labels_.back().node;
}

void InfectBubble::addClock(Bubble* bubble) {
    if (!bubble) {
        return;
    }
    if (bubble->clock) {
        // A bubble holds one label; a second call starts its count again.
        removeClock(*bubble);
    }
    platform::Node::Ptr clock = getClock();
    // getClock hands out nodes from labels_ only, so the search succeeds. It has to come after
    // that call, which may have moved the labels.
    Label& label = *labelOf(clock.get());
    label.num = CLOCK_NUMBER;
    clock->stopAllActions();
    clock->setPosition(bubble->oriX, bubble->oriY);
    clock->setVisible(true);
    show(label);
    // The label goes on the node above the bubble's own parent; the board instance is the fallback
    // when there is none.
    platform::Node* boardNode = bubble->getParent() ? bubble->getParent()->getParent() : nullptr;
    if (!boardNode) {
        if (BubbleMatrix* board = BubbleMatrix::getInstance()) {
            boardNode = board;
        }
    }
    if (boardNode) {
        boardNode->addChild(clock, kClockZOrder);
    }
    bubble->clock = clock;
    // The bubble must be owned by a shared_ptr, since otherwise this weak pointer is empty and the
    // bubble is not counted.
    bubbles_.push_back(bubble->weak_from_this());
}

void InfectBubble::removeClock(Bubble& bubble) {
    if (!bubble.clock) {
        return;
    }
    if (bubble.clock->getParent()) {
        bubble.clock->stopAllActions();
        // Without a parent the label counts as free again, and labels_ still owns it after the
        // bubble's reference is dropped.
        bubble.clock->removeFromParentAndCleanup(false);
    }
    bubble.clock.reset();
    const platform::Node* self = &bubble;
    // Entries of destroyed bubbles are swept out in the same pass.
    std::erase_if(bubbles_, [self](const std::weak_ptr<platform::Node>& w) {
        auto s = w.lock();
        return !s || s.get() == self;
    });
}

platform::Node::Ptr InfectBubble::isHasClock(const Bubble& bubble) const {
    return bubble.clock;
}

// Returns a snapshot, so callers can add or remove clocks while walking it. The raw pointers do
// not keep the bubbles alive.
std::vector<Bubble*> InfectBubble::bubbleContainer() const {
    std::vector<Bubble*> out;
    for (const auto& w : bubbles_) {
        if (auto s = w.lock()) {
            out.push_back(static_cast<Bubble*>(s.get()));
        }
    }
    return out;
}

int InfectBubble::clockNumber(const platform::Node* label) const {
    const Label* l = labelOf(label);
    return l ? l->num : -1;
}

void InfectBubble::setClockNumberToMax() {
    for (Bubble* b : bubbleContainer()) {
        if (Label* l = labelOf(b->clock.get())) {
            l->num = CLOCK_NUMBER;
            show(*l);
        }
    }
}

void InfectBubble::decreaseBubbleNum() {
    if (BubbleMatrix* board = BubbleMatrix::getInstance()) {
        decreaseBubbleNum(*board);
    }
}

// Lowers all counts first, then infects, then turns the spent bubbles to stone. The list is taken
// before any infection, so a bubble infected in this shot starts at 5 and is not lowered until the
// next.
void InfectBubble::decreaseBubbleNum(BubbleMatrix& board) {
    const std::vector<Bubble*> counting = bubbleContainer();
    if (!host().isHoneyColorInfected()) {
        for (Bubble* b : counting) {
            if (Label* l = labelOf(b->clock.get())) {
                --l->num;
                show(*l);
            }
        }
    }
    std::vector<Bubble*> zero;
    for (Bubble* b : counting) {
        if (host().isHoneyColorInfected()) {
            // infectDownBubble can raise this flag within the loop. If two bubbles reach 0 and the
            // first infects honey, the second stays at 0 and is not turned to stone in this call.
            break;
        }
        // Looked up anew for each bubble, because an infection may add a label and move the
        // others.
        const Label* l = labelOf(b->clock.get());
        if (l && l->num == 0) {
            infectDownBubble(*b, board);
            zero.push_back(b);
        }
    }
    for (Bubble* b : zero) {
        makeZeroToStone(*b);
    }
}

void InfectBubble::removeAllBubbleClock() {
    for (Bubble* b : bubbleContainer()) {
        removeClock(*b);
    }
    bubbles_.clear();
}

void InfectBubble::makeZeroToStone(Bubble& bubble) {
    // Done before the picture is looked up, so the count ends even when no stone picture is
    // configured.
    removeClock(bubble);
    if (auto stone = BubbleConfig::getInstance().getStoneBubble()) {
        Bubble::setColor(bubble, *stone);
    }
}

bool InfectBubble::isNormalBubble(const std::string& color) {
    const BubbleConfig& c = BubbleConfig::getInstance();
    auto in = [&color](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), color) != list.end();
    };
    return in(c.getNormalBubble()) || c.getHoneyBubble() == color || in(c.getPoisonousBubble()) ||
           in(c.getCureBubble());
}

bool InfectBubble::isNormalBubble(const Bubble& bubble) {
    return isNormalBubble(bubble.color);
}

void InfectBubble::infectDownBubble(Bubble& bubble, BubbleMatrix& board) {
    const double w = board.geometry().cellWidth();
    const double h = board.geometry().cellHeight();
    // Both cells lie one row down and half a cell aside: with cells 40 wide and 35 high, (-20,
    // -35) and (20, -35).
    const Vec2 below[2] = {Vec2(-w / 2, -h), Vec2(w / 2, -h)};
    // The side comes from the game's one generator, so seeded runs repeat.
    const int draw = platform::randomInt(1, 99999);
    // Even draws choose the lower left cell, odd ones the lower right.
    int side = draw % 2 == 0 ? 0 : 1;
    BubbleMatrix::SetPtr set = board.getBubblesFromMatrix(true);
    const Vec2 at(bubble.oriX, bubble.oriY);
    Bubble* target = BubbleMatrix::getBubbleByPosition(*set, at + below[side]);
    // The other side is tried only when the first has no bubble or one that cannot be infected. If
    // both fail nothing is infected, yet the caller still turns the source to stone.
    if (!target || !isNormalBubble(*target)) {
        side = 1 - side;
        target = BubbleMatrix::getBubbleByPosition(*set, at + below[side]);
    }
    if (!target || !isNormalBubble(*target)) {
        return;
    }
    const BubbleConfig& c = BubbleConfig::getInstance();
    if (target->kind() == BubbleKind::Honey) {
        // The host is told while the bubble still has its honey picture. No countdown is added for
        // honey.
        host().honeyInfected(*target);
        if (auto infected = c.getInfectHoneyBubble()) {
            Bubble::setColor(*target, *infected);
        }
        return;
    }
    if (auto infect = c.getInfectBubble()) {
        Bubble::setColor(*target, *infect);
        addClock(target);
    }
}

void InfectBubble::shakeClock(Bubble& bubble, Vec2 by, double half) {
    Label* l = labelOf(bubble.clock.get());
    if (!l) {
        return;
    }
    // Back on the bubble's cell centre first, so a label caught mid-shake
    // does not drift.
    l->node->setPosition(bubble.oriX, bubble.oriY);
    ShakeMove::play(*l->node, l->shake, by, half);
}
