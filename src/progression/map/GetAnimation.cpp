/*
 * Looks the key up in a table kept in a function-level static, so later calls share it; a value
 * that is not a string counts as missing.
 */
#include "progression/map/GetAnimation.h"

#include "engine/core/Common.h"

namespace GetAnimation {

std::string getMapAnimation(const std::string& key) {
    static DataModule content;
    Common::lazyInitJson(content, "mapanimation.json");
    if (content.content && content.content->is_object()) {
        auto it = content.content->find(key);
        if (it != content.content->end() && it->is_string()) {
            return it->get<std::string>();
        }
    }
    xlog("GetAnimation: mapanimation.json names no animation for " + key);
    return {};
}

}  // namespace GetAnimation
