#pragma once
// A row of page dots on the layout node "pageIndex": one dot per page,
// spread evenly from its left edge and centred vertically, the current page
// showing the frame of the layout sprite "currentIndex" and the others that
// of "normalIndex", each sized like the layout sprite "pagePoint".

#include <memory>
#include <vector>

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrame.h"

class PageIndex {
public:
    using Ptr = std::shared_ptr<PageIndex>;

    // Builds the row from the parsed layout; null (logged) when one of the
    // four layout nodes is missing.
    static Ptr create(int pageCount);

    // The dot of `page` (1 = the first) shows the current-page frame, all
    // others the normal frame. A page outside the row marks none.
    void chageIndex(int page);

    const platform::Node::Ptr& node() const { return node_; }
    const std::vector<platform::Sprite::Ptr>& container() const { return container_; }
    double pointW() const { return pointW_; }
    double pointH() const { return pointH_; }

private:
    void sizeDot(platform::Sprite& dot) const;

    platform::Node::Ptr node_;
    platform::SpriteFrame::Ptr curPageFrame_, normalFrame_;
    std::vector<platform::Sprite::Ptr> container_;
    double pointW_ = 0, pointH_ = 0;
};
