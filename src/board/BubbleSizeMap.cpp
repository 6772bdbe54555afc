/*
 * Maps the picture names of multi-cell bubbles to their size class. The table holds fourteen
 * names, is built on the first call and stays constant, so lookup only searches it and returns a
 * copy of the number.
 */
#include "board/BubbleSizeMap.h"

namespace BubbleSizeMap {

const std::map<std::string, int, std::less<>>& table() {
    static const std::map<std::string, int, std::less<>> kTable = [] {
        std::map<std::string, int, std::less<>> t;
        for (int colour = 1; colour <= 5; ++colour) {
            std::string stem = "common" + std::to_string(colour);
            t.emplace(stem + "_size3.png", BUBBLESIZE_MIDDLE);
            t.emplace(stem + "_size7.png", BUBBLESIZE_BIG);
        }
        t.emplace("task_size3.png", BUBBLESIZE_MIDDLE);
        t.emplace("task_size7.png", BUBBLESIZE_BIG);
        t.emplace("ice_size3.png", BUBBLESIZE_MIDDLE);
        t.emplace("ice_size7.png", BUBBLESIZE_BIG);
        return t;
    }();
    return kTable;
}

std::optional<int> lookup(std::string_view name) {
    const auto& t = table();
    // std::less<> compares a string_view with the stored strings directly, without a temporary
    // std::string.
    auto it = t.find(name);
    if (it == t.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace BubbleSizeMap
