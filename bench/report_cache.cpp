// What one new report costs the main thread when the report cache is full:
// the saved data already holds 1,000 (or 20,000) reports from earlier runs,
// as an install that was long offline has. The target is under 0.2 ms a
// report, whatever the starting size: the cache keeps a bounded list in
// memory and writes the store at most once a second.
//
//   bench_report_cache --benchmark_filter=NewReport

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "QuietStdout.h"
#include "ReportBenchRun.h"
#include "engine/core/CommonNet.h"
#include "engine/services/GameSetup.h"
#include "engine/services/ReportCache.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/http/HttpClient.h"

namespace {

// A saved-data file holding `count` cached reports of the size a launch adds.
void seedStore(const std::filesystem::path& dir, int count) {
    UserDefault::resetForTesting(dir.string());
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back({{"appid", "27046"},
                        {"event", "GameStarted"},
                        {"eventtime", 1798712533.1788292 + i},
                        {"screenheight", 960},
                        {"screenwidth", 540},
                        {"uuid", "c9806007f621c6a1f8e20ff710502b69"},
                        {"version", 0}});
    }
    DataHelper::setCachedLog(list);
    DataHelper::flush();
    UserDefault::resetForTesting(dir.string());
}

// state.range(0): reports cached at the start; state.range(1): 1 when online
// (each report is also posted; the replies are taken between timed rounds).
void BM_NewReport(benchmark::State& state) {
    // A log server that refuses connections: the posts fail fast and the
    // reports stay cached, the worst case for the cache.
    const bool online = state.range(1) == 1;
    ReportBenchRun run("cache", "127.0.0.1:9", online);
    seedStore(run.dir(), static_cast<int>(state.range(0)));
    platform::HttpClient& client = platform::HttpClient::getInstance();
    {
        QuietStdout quiet;
        UserReport::lazyInit();
        UserReport::postEvent("GameStarted");  // reads the store and trims it
        int sinceDrain = 0;
        for (auto _ : state) {
            UserReport::levelComplete(3, 12345, 2, 4);
            if (online && ++sinceDrain == 64) {
                state.PauseTiming();
                while (client.pendingCount() != 0) {
                    client.pump();
                }
                sinceDrain = 0;
                state.ResumeTiming();
            }
        }
        state.counters["cached"] = static_cast<double>(ReportCache::size());
    }
}
BENCHMARK(BM_NewReport)
    ->ArgNames({"cached", "online"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({20000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
