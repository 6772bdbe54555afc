#include "engine/widgets/LineNode.h"

#include <algorithm>

#include "engine/core/Common.h"
#include "engine/layout/LayoutFactory.h"

LineNode::Ptr LineNode::create(bool horizontal) {
    auto line = std::make_shared<LineNode>();
    line->isH = horizontal;
    return line;
}

void LineNode::push(const platform::Node::Ptr& node, double gap) {
    if (!node || node->getParent() != nullptr) {
        xlog("LineNode.push: a node that is null or already attached is not lined up");
        return;
    }
    const platform::Size size = getContentSize();
    double width = size.width;
    double height = size.height;
    const platform::Vec2& anchor = node->getAnchorPoint();
    const double w = node->getContentSize().width * node->getScaleX();
    const double h = node->getContentSize().height * node->getScaleY();
    if (isH) {
        const double x = width + w * anchor.x;
        height = std::max(height, h);
        width += w + gap;
        node->setPosition(x, height * anchor.y);
    } else {
        const double y = height + h * anchor.y + gap / 2;
        width = std::max(width, w);
        height += h + gap;
        node->setPosition(width * anchor.x, y);
    }
    addChild(node);
    setContentSize(platform::Size(width, height));
}

void LineNode::registerLayoutKind() {
    // The layout build sets the direction from the record's "LineIsHorizonal".
    LayoutFactory::registerKind(LayoutKind::kLineNode,
                                [](const nlohmann::json&) { return LineNode::create(false); });
}
