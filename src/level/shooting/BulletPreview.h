#pragma once
// The third bullet of the bullet-preview booster, as the bullets see it: the
// booster owns the icon and its hop; the bullets read and pass on its colour.

#include <functional>
#include <string>

class BulletPreview {
public:
    virtual ~BulletPreview() = default;
    // The booster is in use in this level.
    virtual bool isUse() const = 0;
    virtual const std::string& getMoreColor() const = 0;
    virtual void setMoreColor(const std::string& color) = 0;
    // At a deal: shows the preview colour the queue has just set.
    virtual void setMoreBubbleIcon() {}
    // After the next bullet's hop: the preview's hop sprite takes `nextColor`,
    // a new preview colour is drawn and the sprite flies to the next slot;
    // `done` runs when it arrives.
    virtual void hopToNext(const std::string& nextColor, std::function<void()> done) {
        (void)nextColor;
        if (done) {
            done();
        }
    }
    // The next bullet shows again: the hop sprite hides and the icon shows.
    virtual void hopEnded() {}
};
