#pragma once
// The main of a benchmark program: runs the benchmarks named on the command
// line, then `cleanup` (the director and caches the benchmarks set up).

#include <benchmark/benchmark.h>

#include <functional>

inline int runBenchmarks(int argc, char** argv, const std::function<void()>& cleanup) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (cleanup) {
        cleanup();
    }
    return 0;
}
