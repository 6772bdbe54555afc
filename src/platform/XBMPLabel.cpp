/*
 * Shows text through a child bitmap label, scaled so that glyphs drawn at the description's size
 * appear at the requested font size. Changes of description, size or text all end in refit(),
 * which keeps the child's scale and this node's content size in step.
 */
#include "platform/XBMPLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/FileUtils.h"
#include "platform/LogSink.h"

namespace platform {

namespace {

// Font sizes beyond this are refused as nonsense from data.
constexpr double kMaxFontSize = 1024;

}  // namespace

XBMPLabel::Ptr XBMPLabel::create(double fontSize) {
    auto label = std::make_shared<XBMPLabel>();
    label->setFontSize(fontSize);
    return label;
}

XBMPLabel::XBMPLabel() : label_(LabelBMFont::create()) {
    setAnchorPoint(Vec2(0.5, 0.5));
    // The child's bottom-left anchor lines its box up with this node's, while the node itself is
    // anchored at its centre.
    label_->setAnchorPoint(Vec2(0, 0));
    addChild(label_);
}

bool XBMPLabel::setFontDescription(const std::string& name) {
    description_ = name;
    // Cleared first, so an unusable description falls back to scale 1 rather than keeping the
    // former font's size.
    designSize_ = 0;
    const std::string file = name + ".json";
    auto bytes = FileUtils::getInstance().getDataFromDataName(file);
    std::string fnt;
    if (!bytes) {
        logFormat("XBMPLabel: cannot read %s", file.c_str());
    } else {
        // With exceptions off, bad JSON yields a discarded value, which fails is_object().
        nlohmann::json d = nlohmann::json::parse(*bytes, nullptr, false);
        const bool ok = d.is_object() && d.contains("fnt") && d["fnt"].is_string() &&
                        d.contains("size") && d["size"].is_number() &&
                        d["size"].get<double>() > 0 && d["size"].get<double>() <= kMaxFontSize;
        if (ok) {
            fnt = d["fnt"].get<std::string>();
            designSize_ = d["size"].get<double>();
        } else {
            logFormat("XBMPLabel: %s is not a font description", file.c_str());
        }
    }
    const bool loaded = !fnt.empty() && label_->setFntFile(fnt);
    if (!loaded) {
        label_->setFntFile(std::string());  // empty until a usable description comes
    }
    refit();
    return loaded;
}

void XBMPLabel::setFontSize(double size) {
    // NaN and infinities become 0, since clamp would let NaN through; 2000 becomes 1024.
    fontSize_ = std::isfinite(size) ? std::clamp(size, 0.0, kMaxFontSize) : 0;
    refit();
}

void XBMPLabel::setString(const std::string& text) {
    label_->setString(text);
    refit();
}

void XBMPLabel::setColor(const Color3B& color) {
    Node::setColor(color);
    label_->setColor(color);
}

void XBMPLabel::refit() {
    // Size 30 with glyphs drawn at 60 gives 0.5, so a 200 by 40 text reports 100 by 20.
    const double scale = designSize_ > 0 ? fontSize_ / designSize_ : 1;
    label_->setScale(scale);
    const Size& s = label_->getContentSize();
    setContentSize(Size(s.width * scale, s.height * scale));
}

}  // namespace platform
