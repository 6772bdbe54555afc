#include "platform/Scale9Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/Director.h"
#include "platform/LogSink.h"
#include "platform/SpriteFrameCache.h"

namespace platform {

namespace {

// One axis of the slicing: the cut positions in the untrimmed picture and the
// matching positions in the node, both measured from the left (or the top).
struct Axis {
    std::array<double, 4> source{};
    std::array<double, 4> dest{};
};

Axis axis(double original, double capStart, double capLength, double shown) {
    double start = std::clamp(capStart, 0.0, original);
    double end = std::clamp(capStart + capLength, start, original);
    if (capLength <= 0) {
        // No insets given on this axis: the middle third stretches.
        start = original / 3;
        end = original * 2 / 3;
    }
    const double before = start, after = original - end;
    Axis a;
    a.source = {0, start, end, original};
    if (before + after > shown && before + after > 0) {
        // Too small for the caps: they shrink alike and the middle vanishes.
        const double k = shown / (before + after);
        a.dest = {0, before * k, before * k, shown};
    } else {
        a.dest = {0, before, shown - after, shown};
    }
    return a;
}

struct Span {
    double partStart, partEnd;  // in the trimmed picture's own pixels
    double destStart, destEnd;  // in the node, from the left (top)
};

// The pieces of the trimmed picture (lying at [trimStart, trimStart + trimLength]
// of the untrimmed one) in each of the three cells of the axis.
std::vector<Span> spans(const Axis& a, double trimStart, double trimLength) {
    std::vector<Span> out;
    for (int i = 0; i < 3; ++i) {
        const double s0 = a.source[i], s1 = a.source[i + 1];
        if (s1 <= s0) {
            continue;
        }
        const double lo = std::max(s0, trimStart), hi = std::min(s1, trimStart + trimLength);
        if (hi <= lo) {
            continue;
        }
        const double k = (a.dest[i + 1] - a.dest[i]) / (s1 - s0);
        const double d0 = a.dest[i] + (lo - s0) * k, d1 = a.dest[i] + (hi - s0) * k;
        if (d1 <= d0) {
            continue;
        }
        out.push_back({lo - trimStart, hi - trimStart, d0, d1});
    }
    return out;
}

}  // namespace

Scale9Sprite::Ptr Scale9Sprite::create() {
    return std::make_shared<Scale9Sprite>();
}

Scale9Sprite::Ptr Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    auto texture = Director::getInstance().getTextureCache().addImage(file);
    if (!texture) {
        logFormat("Scale9Sprite: no picture %s, the sprite stays empty", file.c_str());
    }
    return createWithSpriteFrame(texture ? SpriteFrame::create(texture) : nullptr, capInsets);
}

Scale9Sprite::Ptr Scale9Sprite::createWithSpriteFrame(const SpriteFrame::Ptr& frame,
                                                      const Rect& capInsets) {
    auto sprite = create();
    sprite->setCapInsets(capInsets);
    sprite->setSpriteFrame(frame);
    return sprite;
}

Scale9Sprite::Ptr Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                          const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name),
                                 capInsets);
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Vec2(0.5, 0.5));
}

void Scale9Sprite::setSpriteFrame(const SpriteFrame::Ptr& frame) {
    if (!frame) {
        return;
    }
    frame_ = frame;
    markChanged();
    setContentSize(frame->getOriginalSize());
}

bool Scale9Sprite::setSpriteFrame(const std::string& name) {
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

std::vector<Scale9Sprite::Slice> Scale9Sprite::slices() const {
    std::vector<Slice> out;
    if (!frame_) {
        return out;
    }
    const Size original = frame_->getOriginalSize();
    const Size trimmed = frame_->getRect().size;
    const Size shown = getContentSize();
    if (trimmed.width <= 0 || trimmed.height <= 0 || shown.width <= 0 || shown.height <= 0) {
        return out;
    }
    // Where the trimmed picture lies in the untrimmed one, from the top-left
    // (the frame's offset is y up).
    const double trimLeft = (original.width - trimmed.width) / 2 + frame_->getOffset().x;
    const double trimTop = (original.height - trimmed.height) / 2 - frame_->getOffset().y;
    const Axis ax = axis(original.width, capInsets_.origin.x, capInsets_.size.width, shown.width);
    const Axis ay =
        axis(original.height, capInsets_.origin.y, capInsets_.size.height, shown.height);
    for (const Span& row : spans(ay, trimTop, trimmed.height)) {
        for (const Span& col : spans(ax, trimLeft, trimmed.width)) {
            // Rows run from the top; the node's y runs up.
            out.push_back({PicturePart{col.partStart, row.partStart, col.partEnd, row.partEnd},
                           Rect(col.destStart, shown.height - row.destEnd,
                                col.destEnd - col.destStart, row.destEnd - row.destStart)});
        }
    }
    return out;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world, double opacity) {
    if (!frame_ || !frame_->getTexture()) {
        return;
    }
    const Color3B& c = getColor();
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    const Color4B tint{c.r, c.g, c.b, alpha};
    for (const Slice& s : slices()) {
        drawPicturePart(renderer, world, *frame_->getTexture(), frame_->getRect(),
                        frame_->isRotated(), s.part, s.dest, false, false, tint, false);
    }
}

}  // namespace platform
