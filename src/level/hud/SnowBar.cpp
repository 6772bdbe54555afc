/*
 * Binds the goal counters of the layout to the board's numbers. create gathers the nodes by name;
 * after that an update method reads the board singleton and hands target and remainder to its show
 * method, which hides the part or writes both labels. The counts are not kept here, so the labels
 * change only when one of these methods runs. Nodes that were not found stay null and are passed
 * over singly, so the rest of the bar still works.
 */
#include "level/hud/SnowBar.h"

#include <string>

#include "board/BubbleMatrix.h"
#include "engine/core/Common.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/StrokeTTFFont.h"

namespace {

platform::Node::Ptr lookUp(const char* name) {
    auto node = ObjectCreator::getObjectByName(name);
    if (!node) {
        xlog(std::string("SnowBar: no \"") + name + "\" in the layout");
    }
    return node;
}

void showNumber(const platform::Node::Ptr& node, int n) {
    if (auto* label = StrokeTTFFont::from(node)) {
        label->setNumber(n);
    }
}

}  // namespace

SnowBar::Ptr SnowBar::create() {
    auto bar = std::make_shared<SnowBar>();
    bar->bar_ = lookUp("SnowBar");
    bar->bigBar_ = lookUp("BigSnowBar");
    bar->snow_ = lookUp("SnowBarsnow");
    bar->current_ = lookUp("CurrentCount");
    bar->total_ = lookUp("TotalCount");
    bar->currentBig_ = lookUp("CurrentBigCount");
    bar->totalBig_ = lookUp("TotalBigCount");
    if (bar->snow_) {
        // The layout's own scale is preferred; the node's current scale stands in only when it has
        // no layout entry.
        const LayoutInfo* info = LayoutInfo::find(*bar->snow_);
        bar->snowOriScaleX = info ? info->originalX : bar->snow_->getScaleX();
        bar->snowOriScaleY = info ? info->originalY : bar->snow_->getScaleY();
    }
    return bar;
}

void SnowBar::updateCountlabel() {
    const BubbleMatrix* board = BubbleMatrix::getInstance();
    if (!board) {
        xlog("SnowBar: no board; the goal bar is left as it is");
        return;
    }
    showSmallCounts(board->HoneyCount, board->CurrentHoneyCount);
}

void SnowBar::updateBigTaskLabel() {
    const BubbleMatrix* board = BubbleMatrix::getInstance();
    if (!board) {
        xlog("SnowBar: no board; the big goal bar is left as it is");
        return;
    }
    showBigCounts(board->bigHoneyCount, board->CurrentBigHoneyCount);
}

void SnowBar::showSmallCounts(int target, int remaining) {
    const bool shown = target > 0;
    if (bar_) {
        bar_->setVisible(shown);
    }
    if (!shown) {
        return;
    }
    // The board counts what is left, the label shows what is collected: target 12 with 9 remaining
    // reads 3 of 12.
    showNumber(current_, target - remaining);
    showNumber(total_, target);
}

void SnowBar::showBigCounts(int target, int remaining) {
    const bool shown = target > 0;
    if (bigBar_) {
        bigBar_->setVisible(shown);
    }
    if (!shown) {
        return;
    }
    showNumber(currentBig_, target - remaining);
    showNumber(totalBig_, target);
}
