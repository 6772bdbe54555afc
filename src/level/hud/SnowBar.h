#pragma once
// The goal bar (layout element "SnowBar"): goal bubbles collected against the
// level's target, for the small goal bubbles ("CurrentCount" / "TotalCount")
// and, inside "BigSnowBar", the big ones ("CurrentBigCount" / "TotalBigCount").
// A level without a target of a kind hides that part.

#include <memory>

#include "platform/Node.h"

class SnowBar {
public:
    using Ptr = std::shared_ptr<SnowBar>;

    // Looks up the elements; missing ones are logged and left out.
    static Ptr create();

    // From the board's targets and goals still to collect.
    void updateCountlabel();
    void updateBigTaskLabel();
    // The same from given counts: target and still to collect.
    void showSmallCounts(int target, int remaining);
    void showBigCounts(int target, int remaining);

    const platform::Node::Ptr& node() const { return bar_; }
    const platform::Node::Ptr& bigBar() const { return bigBar_; }
    // The icon "SnowBarsnow" and its layout scale (the board restores it).
    const platform::Node::Ptr& icon() const { return snow_; }
    double snowOriScaleX = 1, snowOriScaleY = 1;

private:
    platform::Node::Ptr bar_, bigBar_, snow_;
    platform::Node::Ptr current_, total_, currentBig_, totalBig_;
};
