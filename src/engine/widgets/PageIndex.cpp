/*
 * Looks up four nodes of the parsed layout by name, reads frames and a target size from three of
 * them, and hangs new sprites on the fourth. The frames and the size are kept in the object, so
 * later page changes need no layout lookup. Building the row marks no page; the caller follows it
 * with chageIndex.
 */
#include "engine/widgets/PageIndex.h"

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"

namespace {

platform::Sprite::Ptr layoutSprite(const char* name) {
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName(name));
    if (!sprite) {
        xlog(std::string("PageIndex.create: no layout sprite ") + name);
    }
    return sprite;
}

}  // namespace

PageIndex::Ptr PageIndex::create(int pageCount) {
    auto node = ObjectCreator::getObjectByName("pageIndex");
    auto current = layoutSprite("currentIndex");
    auto normal = layoutSprite("normalIndex");
    auto point = layoutSprite("pagePoint");
    if (!node) {
        xlog("PageIndex.create: no layout node pageIndex");
    }
    if (!node || !current || !normal || !point) {
        return nullptr;
    }
    auto index = std::make_shared<PageIndex>();
    index->node_ = node;
    index->curPageFrame_ = current->getSpriteFrame();
    index->normalFrame_ = normal->getSpriteFrame();
    index->pointW_ = point->getContentSize().width * point->getScaleX();
    index->pointH_ = point->getContentSize().height * point->getScaleY();

    // The step is the node width divided by the page count: 300 wide with 3 pages puts dots at x
    // 0, 100 and 200. A count of 0 avoids the division and gives an empty row.
    const double step = pageCount > 0 ? node->getContentSize().width / pageCount : 0;
    for (int i = 1; i <= pageCount; ++i) {
        auto dot = platform::Sprite::createWithSpriteFrame(index->normalFrame_);
        node->addChild(dot);
        dot->setPositionX(step * (i - 1));
        // Sized before centring, so that the alignment works with the final height.
        index->sizeDot(*dot);
        Common::alignCenterYWithNode(*dot, *node);
        index->container_.push_back(dot);
    }
    return index;
}

void PageIndex::chageIndex(int page) {
    for (std::size_t i = 0; i < container_.size(); ++i) {
        platform::Sprite& dot = *container_[i];
        const bool current = static_cast<int>(i) + 1 == page;
        dot.setSpriteFrame(current ? curPageFrame_ : normalFrame_);
        // The two frames may differ in size, so the dot is fitted again after the swap.
        sizeDot(dot);
    }
}

void PageIndex::sizeDot(platform::Sprite& dot) const {
    Common::setSpriteSize(dot, pointW_, pointH_);
}
