#include "engine/widgets/NodeUtil.h"

#include "engine/core/XLog.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/StrokeTTFFont.h"

namespace NodeUtil {

namespace {

// The scale that shows `shown` points of `content`; an empty axis keeps 1
// rather than becoming infinite.
double fit(double shown, double content) {
    return content > 0 ? shown / content : 1;
}

void copyLayoutFields(const platform::Node& from, platform::Node& to) {
    to.setLocalZOrder(from.getLocalZOrder());
    if (const LayoutInfo* source = LayoutInfo::find(from)) {
        LayoutInfo& copy = LayoutInfo::of(to);
        copy.originalX = source->originalX;
        copy.originalY = source->originalY;
        copy.zorder = source->zorder;
    }
}

}  // namespace

platform::Sprite::Ptr cloneCCSprite(const platform::Sprite& sprite) {
    platform::SpriteFrame::Ptr frame = sprite.getSpriteFrame();
    // A sprite showing nothing gives an empty sprite of its size.
    auto copy = frame && frame->getTexture() ? platform::Sprite::createWithSpriteFrame(frame)
                                             : platform::Sprite::create();
    copy->setPosition(sprite.getPosition());
    const platform::Size& source = sprite.getContentSize();
    const platform::Size& own = copy->getContentSize();
    copy->setScaleX(fit(source.width * sprite.getScaleX(), own.width));
    copy->setScaleY(fit(source.height * sprite.getScaleY(), own.height));
    copyLayoutFields(sprite, *copy);
    return copy;
}

platform::Node::Ptr cloneCCNode(const platform::Node& node) {
    auto copy = platform::Node::create();
    copy->setAnchorPoint(node.getAnchorPoint());
    copy->setContentSize(node.getContentSize());
    copy->setPosition(node.getPosition());
    copyLayoutFields(node, *copy);
    return copy;
}

platform::Node::Ptr cloneLayoutNode(const platform::Node& node) {
    if (auto* button = dynamic_cast<const Button*>(&node)) {
        auto copy = Button::clone(*button);
        copy->setAnchorPoint(button->getAnchorPoint());
        copy->getIcon()->setVisible(button->getIcon()->isVisible());
        copy->getIcon()->setColor(button->getIcon()->getColor());
        copyLayoutFields(node, *copy);
        return copy;
    }
    if (auto* label = StrokeTTFFont::from(const_cast<platform::Node*>(&node))) {
        auto copy = label->clone();
        copy->setPosition(node.getPosition());
        copy->setLocalZOrder(node.getLocalZOrder());
        return copy;
    }
    if (auto* sprite = dynamic_cast<const platform::Sprite*>(&node)) {
        return cloneCCSprite(*sprite);
    }
    return cloneCCNode(node);
}

platform::Node::Ptr copyTemplate(const std::string& name, const char* who) {
    auto source = ObjectCreator::getObjectByName(name);
    if (!source) {
        XLog::info(std::string(who) + ": no layout holds " + name);
        return nullptr;
    }
    return cloneLayoutNode(*source);
}

}  // namespace NodeUtil
