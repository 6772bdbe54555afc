#include "platform/AnimationCache.h"

#include <cstdio>

#include "platform/Director.h"

namespace platform {

AnimationCache& AnimationCache::getInstance() {
    return Director::getInstance().getAnimationCache();
}

void AnimationCache::addAnimation(const std::string& name, const Animation::Ptr& animation) {
    if (!animation) {
        std::fprintf(stderr, "AnimationCache: no animation given for %s\n", name.c_str());
        return;
    }
    animations_[name] = animation;
    reported_.erase(name);
}

Animation::Ptr AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    if (it != animations_.end()) {
        return it->second;
    }
    if (reported_.insert(name).second) {
        std::fprintf(stderr, "AnimationCache: no animation named %s\n", name.c_str());
    }
    return nullptr;
}

}  // namespace platform
