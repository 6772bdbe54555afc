#pragma once
// The bullet-preview booster ("MoreBubble") as far as the bullets ask it, in
// its least form: never in use, so no third bullet shows. The booster with its
// icon and hop comes later.

#include <string>

#include "level/BulletPreview.h"

class LookMoreBubble : public BulletPreview {
public:
    // Set up for `level` (nothing yet: the booster stays unused).
    void reset(int level) { (void)level; }
    bool isUse() const override { return false; }
    const std::string& getMoreColor() const override { return morecolor_; }
    void setMoreColor(const std::string& color) override { morecolor_ = color; }

private:
    std::string morecolor_;
};
