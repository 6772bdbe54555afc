/*
 * Reads and changes the number of lives through installed functions, or directly in the saved data
 * when there are none. The two functions are set independently of each other.
 */
#include "level/LevelLives.h"

#include <algorithm>

#include "engine/store/DataHelper.h"

namespace LevelLives {

namespace {
std::function<void(int)>& handler() {
    static std::function<void(int)> h;
    return h;
}
std::function<int()>& countSource() {
    static std::function<int()> s;
    return s;
}
}  // namespace

void setLifeCountSource(std::function<int()> source) {
    countSource() = std::move(source);
}

bool hasLifeCountSource() {
    return static_cast<bool>(countSource());
}

bool hasChangeLifeHandler() {
    return static_cast<bool>(handler());
}

int getLifeCount() {
    return countSource() ? countSource()() : DataHelper::getLifeCount();
}

void setChangeLifeHandler(std::function<void(int delta)> h) {
    handler() = std::move(h);
}

// An installed handler does the whole change, and the saved count is not touched here as well.
// Without one, 1 life and a delta of -3 end at 0.
void changeLife(int delta) {
    if (handler()) {
        handler()(delta);
        return;
    }
    // No upper limit, as on the map's counter (a mail may give an eleventh).
    DataHelper::setLifeCount(std::max(0, DataHelper::getLifeCount() + delta));
}

}  // namespace LevelLives
