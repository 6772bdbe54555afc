#pragma once
// What the layout's property commands act on, for node classes that the
// engine layer builds on top of the platform (buttons, outlined and bitmap
// labels, line nodes). Such a class implements the interface and registers
// its factory with LayoutFactory; the commands find it by dynamic_cast. A
// node that implements none of these gets the plain platform behaviour.

#include <string>

#include "platform/Geometry.h"
#include "platform/Node.h"

enum class LayoutTextAlignment { Left, Center, Right };

// The "XButton" kind: a picture with an optional caption.
class LayoutButtonTarget {
public:
    virtual ~LayoutButtonTarget() = default;
    virtual void setLayoutPicture(const std::string& frameName) = 0;
    virtual void setLayoutPictureColor(const platform::Color3B& color) = 0;
    virtual void setLayoutPictureVisible(bool visible) = 0;
    // The picture's own content size, unscaled.
    virtual platform::Size getLayoutPictureSize() const = 0;
    // Width and height in design units (the picture shows at size x MinScale).
    virtual void setLayoutSize(double width, double height) = 0;
    virtual void setLayoutLabelFont(const std::string& font) = 0;
    virtual void setLayoutLabelText(const std::string& text) = 0;
    // The caption node, or null when the button has none.
    virtual platform::Node* getLayoutLabel() const = 0;
};

// Text labels: "StrokeTTFFont" (both variants), the bitmap-font label and
// "XBMPLabel". Sizes are in design units; each label scales them itself.
class LayoutTextTarget {
public:
    virtual ~LayoutTextTarget() = default;
    virtual void setLayoutFontName(const std::string& font) = 0;
    virtual void setLayoutFontSize(double size) = 0;
    virtual void setLayoutText(const std::string& text) = 0;
    virtual void setLayoutTextColor(const platform::Color3B& color) = 0;
    virtual void setLayoutStrokeColor(const platform::Color3B&) {}
    virtual void setLayoutStrokeSize(double) {}
    virtual void setLayoutAlignment(LayoutTextAlignment) {}
};

// "XLineNode": lines its children up in a row or a column as they are added.
class LayoutLineTarget {
public:
    virtual ~LayoutLineTarget() = default;
    virtual void pushLayoutChild(const platform::Node::Ptr& child, double gap) = 0;
    virtual void setLayoutHorizontal(bool horizontal) = 0;
};
