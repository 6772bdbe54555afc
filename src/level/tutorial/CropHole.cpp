#include "level/tutorial/CropHole.h"

#include "level/tutorial/HolePool.h"
#include "platform/SpriteFrameCache.h"

namespace {

// The stencil never draws its holes; without the atlas a hole still needs a
// size to be scaled from.
constexpr double kFallbackSide = 16;

}  // namespace

CropHole::Ptr CropHole::create() {
    auto hole = std::make_shared<CropHole>();
    if (!platform::SpriteFrameCache::getInstance().hasSpriteFrame(kFrame) ||
        !hole->setSpriteFrame(std::string(kFrame))) {
        hole->setContentSize(platform::Size(kFallbackSide, kFallbackSide));
    }
    hole->setAnchorPoint(platform::Vec2(0.5, 0.5));
    return hole;
}

void CropHole::onExit() {
    platform::Sprite::onExit();
    if (auto self = weak_from_this().lock()) {
        HolePool::put(std::static_pointer_cast<CropHole>(self));
    }
}
