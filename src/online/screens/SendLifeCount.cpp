/*
 * Keeps the daily count and the sending times in the saved data, with times read from one
 * replaceable clock.
 */
#include "online/screens/SendLifeCount.h"

#include "engine/core/Common.h"
#include "engine/store/DataHelper.h"
#include "online/screens/SendLifeRule.h"

namespace SendLifeCount {

namespace {
std::function<double()>& clock() {
    static std::function<double()> c;
    return c;
}
}  // namespace

double now() {
    // Setting an empty function brings the wall clock back.
    return clock() ? clock()() : Common::getCurrentTimeSecond();
}

void setClock(std::function<double()> c) {
    clock() = std::move(c);
}

bool update() {
    const double t = now();
    if (!SendLifeRule::countNeedsReset(DataHelper::getUpdateSendCountTime(), t)) {
        return false;
    }
    DataHelper::setUpdateSendCountTime(t);
    DataHelper::setSendLifeCount(0);
    DataHelper::flush();
    return true;
}

int count() {
    return DataHelper::getSendLifeCount();
}

double stamp(const std::string& sid) {
    // One reading is both stored and returned, so a caller that passes the time on reports exactly
    // what was saved.
    const double t = now();
    DataHelper::setSendLifeTime(sid, t);
    DataHelper::setSendLifeCount(DataHelper::getSendLifeCount() + 1);
    DataHelper::flush();
    return t;
}

}  // namespace SendLifeCount
