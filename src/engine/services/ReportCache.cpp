/*
 * Queues reports, oldest first, until their sender confirms them, and mirrors the queue into the
 * saved store. takeBatch and takeAlone mark reports as on their way and hand out copies; the
 * caller then ends with remove, or with release to offer them again. Changes to the list schedule
 * a delayed flush, and a hook that load registers writes the list to the store before it. All
 * functions share one State.
 */
#include "engine/services/ReportCache.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/core/Common.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/Director.h"

namespace ReportCache {
namespace {

using nlohmann::json;

constexpr const char* kWriterName = "ReportCache";

struct Entry {
    Id id = 0;
    json report;
    std::size_t bytes = 0;
    // Set while a sender holds a copy, so the report is not handed out twice. It is not saved:
    // after a restart the report is offered again.
    bool onItsWay = false;
    // Keeps the report out of batches for good; only takeAlone offers it from then on.
    bool alone = false;
};

struct State {
    bool loaded = false;
    // The store the list was read from; another one (a test's fresh store)
    // is read anew.
    const FileAccesser* store = nullptr;
    std::deque<Entry> entries;
    std::size_t bytes = 0;
    Id nextId = 1;
    bool dropLogged = false;
    std::optional<platform::ScheduleHandle> pendingSave;
};

State& state() {
    static State s;
    return s;
}

// Size of the compact JSON text. Invalid UTF-8 is replaced, because dump would otherwise throw on
// it.
std::size_t textSize(const json& report) {
    return report.dump(-1, ' ', false, json::error_handler_t::replace).size();
}

// Drops the oldest reports while the cache is over either bound, keeping at
// least the newest.
void trim() {
    State& s = state();
    std::size_t dropped = 0;
    // Reports on their way can be dropped too; a later remove or release of their ids simply finds
    // nothing. The newest stays even if it alone exceeds kMaxBytes.
    while (s.entries.size() > 1 && (s.entries.size() > kMaxReports || s.bytes > kMaxBytes)) {
        s.bytes -= s.entries.front().bytes;
        s.entries.pop_front();
        ++dropped;
    }
    if (dropped > 0 && !s.dropLogged) {
        s.dropLogged = true;
        xlog("UserReport: the report cache keeps the newest " + std::to_string(kMaxReports) +
             " reports within " + std::to_string(kMaxBytes) + " bytes; dropped " +
             std::to_string(dropped) + " older ones (later drops are not logged)");
    }
}

void load() {
    State& s = state();
    const FileAccesser* store = &UserDefault::accesser();
    if (s.loaded && s.store == store) {
        return;
    }
    // nextId is not restarted, so ids handed out for the previous store cannot match reports of
    // the new one.
    s.entries.clear();
    s.bytes = 0;
    s.loaded = true;
    s.store = store;
    for (json& report : DataHelper::getCachedLog()) {
        if (!report.is_object()) {
            xlog("UserReport: a cached report that is not an object is dropped");
            continue;
        }
        const std::size_t bytes = textSize(report);
        s.entries.push_back(Entry{s.nextId++, std::move(report), bytes});
        s.bytes += bytes;
    }
    // The saved list may exceed the bounds, so it is trimmed as soon as it is read.
    trim();
    UserDefault::setBeforeFlush(kWriterName, [] { writeToStore(); });
}

// One flush of the store for all the changes of the next second.
void scheduleSave() {
    State& s = state();
    // A save the scheduler no longer holds (the director was replaced) is
    // scheduled anew.
    if (s.pendingSave &&
        platform::Director::getInstance().getScheduler().isScheduled(*s.pendingSave)) {
        return;
    }
    s.pendingSave = Common::delayExecute(
        [] {
            // Cleared before the flush, so a change made from then on schedules its own save.
            state().pendingSave.reset();
            DataHelper::flush();
        },
        kSaveInterval);
}

Entry* find(Id id) {
    for (Entry& e : state().entries) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace

// The caller supplies the size, which is counted as given against kMaxBytes and the batch limit.
Id add(json report, std::size_t bytes, bool onItsWay) {
    load();
    State& s = state();
    const Id id = s.nextId++;
    s.entries.push_back(Entry{id, std::move(report), bytes, onItsWay});
    s.bytes += bytes;
    trim();
    scheduleSave();
    return id;
}

void remove(const std::vector<Id>& ids) {
    load();
    State& s = state();
    const auto before = s.entries.size();
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (std::find(ids.begin(), ids.end(), it->id) != ids.end()) {
            s.bytes -= it->bytes;
            it = s.entries.erase(it);
        } else {
            ++it;
        }
    }
    // Unknown ids change nothing, so they cause no save.
    if (s.entries.size() != before) {
        scheduleSave();
    }
}

// Needs neither load nor save, since only an unsaved mark changes.
void release(const std::vector<Id>& ids) {
    for (Id id : ids) {
        if (Entry* e = find(id)) {
            e->onItsWay = false;
        }
    }
}

Batch takeBatch() {
    load();
    Batch batch;
    std::size_t bytes = 0;
    for (Entry& e : state().entries) {
        if (e.onItsWay || e.alone) {
            continue;
        }
        // The first report is taken whatever its size, so one above kBatchMaxBytes cannot block
        // the queue. After that, the first report that does not fit ends the batch, even if a
        // smaller one follows, which keeps the order.
        if (!batch.ids.empty() &&
            (batch.ids.size() >= kBatchMaxReports || bytes + e.bytes > kBatchMaxBytes)) {
            break;
        }
        e.onItsWay = true;
        bytes += e.bytes;
        batch.ids.push_back(e.id);
        // A copy goes out; the cached report stays until remove confirms it.
        batch.reports.push_back(e.report);
    }
    return batch;
}

void sendAlone(const std::vector<Id>& ids) {
    for (Id id : ids) {
        if (Entry* e = find(id)) {
            // The on-its-way mark is left as it is, so a report still marked has to be released
            // before takeAlone returns it.
            e->alone = true;
        }
    }
}

std::vector<std::pair<Id, json>> takeAlone() {
    load();
    std::vector<std::pair<Id, json>> out;
    for (Entry& e : state().entries) {
        if (e.alone && !e.onItsWay) {
            e.onItsWay = true;
            out.emplace_back(e.id, e.report);
        }
    }
    return out;
}

json reports() {
    load();
    json list = json::array();
    for (const Entry& e : state().entries) {
        list.push_back(e.report);
    }
    return list;
}

std::size_t size() {
    load();
    return state().entries.size();
}

// Runs from the hook before a flush. Only the reports are written, without ids or marks.
void writeToStore() {
    if (!state().loaded || state().store != &UserDefault::accesser()) {
        return;  // nothing read from this store, nothing to put back
    }
    DataHelper::setCachedLog(reports());
}

void reset() {
    State& s = state();
    // Cancelled before the state is replaced, since the handle would be lost and the delayed flush
    // would still run.
    if (s.pendingSave) {
        Common::cancelDelayExecute(*s.pendingSave);
    }
    s = State{};
    UserDefault::setBeforeFlush(kWriterName, {});
}

}  // namespace ReportCache
