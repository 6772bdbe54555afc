#pragma once
// The set-up that the report benchmarks share: a writable directory of their
// own holding a setup.json that names the log server, the report state
// reset around the run, and everything put back when the run ends.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/CommonNet.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/UserDefault.h"
#include "platform/http/HttpClient.h"

class ReportBenchRun {
public:
    ReportBenchRun(const std::string& name, const std::string& logHost, bool online)
        : dir_(std::filesystem::temp_directory_path() /
               ("hexpop-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "setup.json") << "{\"LogServer\": \"" << logHost << "\"}";
        GameSetup::resetForTesting((dir_ / "setup.json").string());
        UserDefault::resetForTesting(dir_.string());
        Common::setNetworkOverride(online);
        UserReport::resetForTesting();
    }
    ~ReportBenchRun() {
        platform::HttpClient::purge();
        UserReport::resetForTesting();
        Common::setNetworkOverride(std::nullopt);
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ReportBenchRun(const ReportBenchRun&) = delete;
    ReportBenchRun& operator=(const ReportBenchRun&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};
