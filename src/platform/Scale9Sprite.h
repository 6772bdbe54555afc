#pragma once
// A nine-slice sprite: the picture cut by its cap insets into corners, edges
// and a middle; stretched to the content size, the corners keep their size,
// the edges stretch along one axis and the middle along both. When the
// content size is smaller than the corners, the corners shrink to fit.

#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/PicturePart.h"
#include "platform/SpriteFrame.h"

namespace platform {

class Scale9Sprite : public Node {
public:
    using Ptr = std::shared_ptr<Scale9Sprite>;

    // Cap insets: the middle part in pixels of the untrimmed picture, x from
    // the left and y from the top. An axis with no inset length (an empty
    // rectangle) stretches its middle third.
    static Ptr create();
    static Ptr create(const std::string& file, const Rect& capInsets = Rect());
    static Ptr createWithSpriteFrame(const SpriteFrame::Ptr& frame, const Rect& capInsets = Rect());
    // An empty nine-slice sprite when the frame is missing (logged).
    static Ptr createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());

    Scale9Sprite();

    // Shows the frame; the content size becomes its untrimmed size.
    void setSpriteFrame(const SpriteFrame::Ptr& frame);
    bool setSpriteFrame(const std::string& name);
    const SpriteFrame::Ptr& getSpriteFrame() const { return frame_; }
    void setCapInsets(const Rect& insets) {
        capInsets_ = insets;
        markChanged();
    }
    const Rect& getCapInsets() const { return capInsets_; }
    // The size the slices fill: the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size(); }

    // One drawn piece: a part of the frame's picture and where it goes in the
    // node's space.
    struct Slice {
        PicturePart part;
        Rect dest;
    };
    // The pieces for the current frame, insets and size (at most nine).
    std::vector<Slice> slices() const;

    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;

private:
    SpriteFrame::Ptr frame_;
    Rect capInsets_;
};

}  // namespace platform
