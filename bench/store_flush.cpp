// One flush of the saved-data store holding 500 keys: JSON encoding, the
// store cipher, the temporary file with its fsync, the rename and the
// directory fsync. Wall time, since most of it is waiting for the disk; the
// median of the repetitions is reported.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/FileAccesser.h"

namespace {

void fill(FileAccesser& store) {
    // A mix like the real data: level stars and scores, booster counts, texts, a list.
    for (int i = 0; i < 500; ++i) {
        switch (i % 4) {
            case 0:
                store.setKeyValue("levelstar_" + std::to_string(i), i % 3);
                break;
            case 1:
                store.setKeyValue("levelscore_" + std::to_string(i), 1000 + i * 37);
                break;
            case 2:
                store.setKeyValue("MaskScoreisUpdate__" + std::to_string(i) + "_p123456", true);
                break;
            default:
                store.setKeyValue("SendLifeTime_friend" + std::to_string(i),
                                  nlohmann::json::array({1700000000 + i, "note"}));
                break;
        }
    }
}

void BM_StoreFlush500Keys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hexpop-bench-store-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    const std::filesystem::path dir(pattern);
    {
        FileAccesser store((dir / "GameConfig.json").string());
        fill(store);
        for (auto _ : state) {
            if (!store.flush()) {
                state.SkipWithError("flush failed");
                break;
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_StoreFlush500Keys)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);  // mean, median, stddev and cv of the repetitions

}  // namespace

BENCHMARK_MAIN();
