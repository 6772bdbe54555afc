#pragma once
// The reports waiting for the log server, kept in the saved data ("LogCache")
// so that none is lost to a quit, a kill or a server that is down.
//
// A report enters the cache when it is sent and leaves it when the server
// answers for it: delivered (a status below 400) or refused (4xx, so one bad
// report cannot hold up the rest). A server error or no answer leaves it for
// the next batch. The cache keeps the newest kMaxReports reports within
// kMaxBytes of JSON text; older ones are dropped (logged once a run).
//
// The list lives in memory; it goes into the saved data before every flush
// of the store, and a change schedules a flush at most once every
// kSaveInterval seconds (quit and going to the background flush anyway), so
// a report costs no whole-store write of its own.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace ReportCache {

inline constexpr std::size_t kMaxReports = 200;
inline constexpr std::size_t kMaxBytes = 64 * 1024;
// Bounds of one batch: at most this many reports, and no more bytes than
// this unless a single report is larger.
inline constexpr std::size_t kBatchMaxReports = 50;
inline constexpr std::size_t kBatchMaxBytes = 16 * 1024;
inline constexpr double kSaveInterval = 1.0;

using Id = std::uint64_t;

// Adds a report object (`bytes`: the length of its JSON text) as the newest.
// `onItsWay`: it is being sent alone now, so no batch takes it.
Id add(nlohmann::json report, std::size_t bytes, bool onItsWay);
// The server answered for these reports: they leave the cache.
void remove(const std::vector<Id>& ids);
// No answer for these, or a server error: the next batch may take them.
void release(const std::vector<Id>& ids);

// The oldest reports that are not on their way, within the batch bounds,
// now marked as on their way. Reports marked to go alone are not taken.
struct Batch {
    std::vector<Id> ids;
    nlohmann::json reports = nlohmann::json::array();
};
Batch takeBatch();
// Marks reports to be sent one at a time (a batch holding them was refused).
void sendAlone(const std::vector<Id>& ids);
// The reports marked to go alone and not on their way, now on their way.
std::vector<std::pair<Id, nlohmann::json>> takeAlone();

// The cached reports, oldest first.
nlohmann::json reports();
std::size_t size();

// Puts the list into the saved data now (the store's flush does it itself).
void writeToStore();

// Tests: forget the list and any pending save; the next use reads the store.
void reset();

}  // namespace ReportCache
