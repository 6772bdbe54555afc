/*
 * Keeps animations under their names in the director's cache and logs a missing name on its first
 * failed lookup, not again until it is added or the cache is emptied.
 */
#include "platform/AnimationCache.h"

#include <cstdio>

#include "platform/Director.h"
#include "platform/LogSink.h"

namespace platform {

AnimationCache& AnimationCache::getInstance() {
    return Director::getInstance().getAnimationCache();
}

void AnimationCache::addAnimation(const std::string& name, const Animation::Ptr& animation) {
    if (!animation) {
        logFormat("AnimationCache: no animation given for %s", name.c_str());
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
    // The insert succeeds only for a name not reported yet.
    if (reported_.insert(name).second) {
        logFormat("AnimationCache: no animation named %s", name.c_str());
    }
    return nullptr;
}

}  // namespace platform
