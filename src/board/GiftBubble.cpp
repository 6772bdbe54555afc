#include "board/GiftBubble.h"

#include <optional>

#include "board/BoardSpecials.h"
#include "board/Bubble.h"
#include "board/BubbleConfig.h"
#include "board/BubbleMatrix.h"
#include "platform/Random.h"

namespace GiftBubble {
namespace {

std::optional<std::vector<std::string>>& kept() {
    static std::optional<std::vector<std::string>> colors;
    return colors;
}

}  // namespace

const std::vector<std::string>& getChangeColors() {
    auto& colors = kept();
    if (!colors) {
        const BubbleConfig& c = BubbleConfig::getInstance();
        colors.emplace();
        for (const auto& single :
             {c.getStoneBubble(), c.getSpikeBubble(), c.getLightningBubble(),
              c.getSameColorBubble(), c.getInfectBubble(), c.getBombBubble()}) {
            if (single) {
                colors->push_back(*single);
            }
        }
        colors->insert(colors->end(), c.getPoisonousBubble().begin(), c.getPoisonousBubble().end());
        colors->insert(colors->end(), c.getCureBubble().begin(), c.getCureBubble().end());
    }
    return *colors;
}

std::string getNewColor() {
    const auto& colors = getChangeColors();
    if (colors.empty()) {
        return {};
    }
    // The game's one generator, so a seeded run reveals the same gifts.
    const int draw = platform::randomInt(1, static_cast<int>(colors.size()));
    return colors[static_cast<std::size_t>(draw - 1)];
}

void showNewBubble(const std::vector<Bubble*>& container, BubbleMatrix& board) {
    // The list may be the board's own, which is emptied at the end.
    const std::vector<Bubble*> gifts = container;
    for (Bubble* b : gifts) {
        // A gift that left the board meanwhile (it fell with the group) has
        // nothing left to reveal.
        if (b->removed || b->pooled || b->kind() != BubbleKind::Gift) {
            continue;
        }
        const std::string color = getNewColor();
        if (color.empty()) {
            continue;
        }
        Bubble::setColor(*b, color);
        if (b->kind() == BubbleKind::Infect) {
            board.specials().addClock(*b);
        }
    }
    board.setDirty();
    board.showGiftContainer.clear();
}

void showNewBubble(BubbleMatrix& board) {
    showNewBubble(board.showGiftContainer, board);
}

void reset() {
    kept().reset();
}

}  // namespace GiftBubble
