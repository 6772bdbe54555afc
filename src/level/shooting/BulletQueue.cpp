/*
 * Decides the colours of the loaded bullet, the next one and, with the preview booster in use, the
 * third, whose colour is stored in BulletPreview. New colours come from genBullet and pass through
 * ensureBulletColor, which redraws until the board accepts one. deal fills the slots and advance
 * moves them up. changeBulletOrderBack and swap belong together through replace_, the colour
 * pushed out of the queue by the first and put back by the second.
 */
#include "level/shooting/BulletQueue.h"

#include "board/Bubble.h"
#include "board/BulletColors.h"
#include "engine/core/Common.h"

namespace {

// Draws past this many rejected colours mean the palette can never be met
// (broken data); the last draw is used rather than spinning for ever.
constexpr int kMaxDraws = 1000;

}  // namespace

BulletQueue::Palette BulletQueue::boardPalette(BoardHost& host,
                                               std::function<bool()> hasChangeColorBubble) {
    Palette p;
    p.hasColor = [](const std::string& c) { return BulletColors::hasColor(c); };
    p.isEmpty = [] { return BulletColors::allColors().empty(); };
    p.hasChangeColorBubble = hasChangeColorBubble;
    // The host is captured by reference and must outlive the palette; the callback is copied and
    // may be empty.
    p.randomColor = [&host, hasChangeColorBubble] {
        return BulletColors::randomAllColor(host, hasChangeColorBubble && hasChangeColorBubble());
    };
    return p;
}

BulletQueue::BulletQueue(Palette palette) : palette_(std::move(palette)) {}

void BulletQueue::resetColorList(const std::optional<std::vector<std::string>>& list) {
    colorlist_.clear();
    if (list) {
        colorlist_.assign(list->begin(), list->end());
    }
    lastCreate_.reset();
    sameCount_ = 0;
}

// List colours are used up front first; random draws begin only when the list is empty.
std::string BulletQueue::genBullet() {
    if (!colorlist_.empty()) {
        std::string c = colorlist_.front();
        colorlist_.pop_front();
        return c;
    }
    return palette_.randomColor ? palette_.randomColor() : std::string("10000000.png");
}

bool BulletQueue::isSpecialBullet(const std::string& c) {
    return Bubble::isRainbowColor(c) || Bubble::isLightningColor(c) || Bubble::isBombBubble(c) ||
           Bubble::isSkillBubble(c);
}

// Rejected colours are lost, including those from the level's list: with red and blue queued and
// only blue on the board, red is dropped and blue returned.
std::string BulletQueue::ensureBulletColor(const std::string& color) {
    auto accepted = [this](const std::string& c) {
        return (palette_.hasColor && palette_.hasColor(c)) || isSpecialBullet(c) ||
               (palette_.isEmpty && palette_.isEmpty()) ||
               (palette_.hasChangeColorBubble && palette_.hasChangeColorBubble());
    };
    std::string c = color;
    for (int i = 0; !accepted(c); ++i) {
        if (i == kMaxDraws) {
            xlog(
                std::string("BulletQueue.ensureBulletColor: no colour of the board drawn, using ") +
                c);
            break;
        }
        c = genBullet();
    }
    return c;
}

void BulletQueue::setSameBulletData(const std::string& color) {
    // Compared before lastCreate_ is overwritten: red, red, blue counts 1, 2, 1.
    sameCount_ = lastCreate_ && *lastCreate_ == color ? sameCount_ + 1 : 1;
    lastCreate_ = color;
}

void BulletQueue::deal() {
    loaded_ = ensureBulletColor(genBullet());
    next_ = ensureBulletColor(genBullet());
    if (previewInUse()) {
        preview_->setMoreColor(ensureBulletColor(genBullet()));
    }
}

void BulletQueue::advance() {
    // Checked again because the board may have lost this colour since it was drawn.
    loaded_ = ensureBulletColor(next_);
    next_ = ensureBulletColor(previewInUse() ? preview_->getMoreColor() : genBullet());
}

void BulletQueue::changeBulletOrderBack() {
    // A special bullet already loaded stops here, so the colour saved in replace_ is not
    // overwritten.
    if (!Bubble::isNormalBubble(loaded_)) {
        return;
    }
    if (previewInUse()) {
        replace_ = preview_->getMoreColor();
        // From red loaded, blue next and green preview, this leaves replace_ green, preview blue
        // and next red; loaded_ itself is not changed.
        preview_->setMoreColor(next_);
    } else {
        replace_ = next_;
    }
    next_ = loaded_;
}

BulletQueue::Refund BulletQueue::swap() {
    std::string remembered = loaded_;
    loaded_ = next_;
    Refund refund = Refund::None;
    if (Bubble::isRainbowColor(remembered)) {
        refund = Refund::ChangeColor;
    } else if (Bubble::isLightningColor(remembered)) {
        refund = Refund::Lightning;
    } else if (Bubble::isBombBubble(remembered)) {
        refund = Refund::Bomb;
    } else if (Bubble::isSkillBubble(remembered)) {
        refund = Refund::Skill;
    }
    // A special bullet does not go back into the queue: the refund names its kind and the saved
    // colour takes its place. Continuing red, blue, green with a rainbow loaded, swap restores red
    // loaded, blue next and green preview.
    if (!Bubble::isNormalBubble(remembered)) {
        remembered = replace_;
    }
    // Normal bullets rotate through three slots with the preview, so red, blue, green becomes
    // blue, green, red; without it the two simply trade places.
    if (previewInUse()) {
        next_ = preview_->getMoreColor();
        preview_->setMoreColor(remembered);
    } else {
        next_ = remembered;
    }
    return refund;
}
