#pragma once
// Frame animations by name. The director owns the cache, so it is emptied
// with the director (whose textures the frames use).

#include <map>
#include <set>
#include <string>

#include "platform/Animation.h"

namespace platform {

class AnimationCache {
public:
    // The director's cache.
    static AnimationCache& getInstance();

    // A later animation of the same name replaces the earlier one; a null
    // animation is refused (logged).
    void addAnimation(const std::string& name, const Animation::Ptr& animation);
    // Null when there is none (logged once per name).
    Animation::Ptr getAnimation(const std::string& name) const;
    bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    void removeAllAnimations() {
        animations_.clear();
        reported_.clear();
    }

private:
    std::map<std::string, Animation::Ptr> animations_;
    mutable std::set<std::string> reported_;
};

}  // namespace platform
