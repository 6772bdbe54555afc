#pragma once
// Shared set-up of the level-package tests: a real loopback strategy server,
// the writable directory and saved data in a temporary directory, settings
// that point "StracyServer" at the server, the network forced up, a clock the
// test moves, and helpers that run one exchange to its end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CommonNet.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/FileUtils.h"
#include "platform/crypto/Digest.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpTestSupport.h"
#include "progression/package/AssetManager.h"
#include "servers/LoopbackHttpServer.h"
#include "support/CapturedLog.h"
#include "support/FileTree.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

namespace packagetest {

namespace fs = std::filesystem;
using nlohmann::json;
using testservers::ServerReply;

using support::readFile;
using support::treeOf;

class PackageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        support::captureLog(logs);
        auto& files = platform::FileUtils::getInstance();
        savedPaths_ = files.getSearchPaths();
        writable = fs::path(dir.path()) / "w";
        files.setWritablePath(writable.string());
        GameSetup::resetForTesting(dir.write("setup.json", settings().dump()));
        UserDefault::resetForTesting(writable.string() + "/");
        UserReport::resetForTesting();
        AssetManager::resetForTesting();
        AssetManager::setClockForTesting([this] { return now; });
        Common::setNetworkOverride(true);
        platform::HttpClient::getInstance().setLimits(httptest::shortLimits());
        server.setReply("/levelupdatecomplete", ServerReply::text("ok"));
    }

    void TearDown() override {
        platform::HttpClient::purge();
        AssetManager::resetForTesting();
        AssetManager::setClockForTesting({});
        Common::setNetworkOverride(std::nullopt);
        UserReport::resetForTesting();
        UserDefault::resetForTesting();
        GameSetup::resetForTesting();
        auto& files = platform::FileUtils::getInstance();
        files.setSearchPaths(savedPaths_);
        files.setWritablePath("");
        support::releaseLog(logs);
    }

    virtual json settings() const {
        return {{"StracyServer", "127.0.0.1:" + std::to_string(server.port())}, {"LevelCount", 22}};
    }

    // A reply that offers `bytes` at `path` of the server.
    json offer(const std::string& bytes, const std::string& path = "/files/pkg.zip?sig=1",
               bool compressed = true) const {
        return {{"IsAvailable", true},
                {"Md5", platform::crypto::md5Hex(bytes)},
                {"Url", server.url(path)},
                {"Compressed", compressed},
                {"Stracy", 7}};
    }

    // Serves `bytes` as the package file and `reply` as the server's answer.
    void serve(const json& reply, const std::string& bytes = {},
               const std::string& path = "/files/pkg.zip") {
        server.setReply("/getlevelstracy", ServerReply::json(reply.dump()));
        server.setReply(path, ServerReply::file(bytes));
    }

    // One map entry a minute after the last, run until everything it sent
    // was answered.
    void exchange() {
        now += 61;
        AssetManager::GetLevelFromServer();
        settle();
    }
    static void settle() {
        auto& client = platform::HttpClient::getInstance();
        EXPECT_TRUE(httptest::pumpUntil(
            client, [&] { return !AssetManager::isBusy() && client.pendingCount() == 0; }));
    }

    size_t requestsTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.requests()) {
            n += r.path == path;
        }
        return n;
    }
    json lastBodyTo(const std::string& path) const {
        json body;
        for (const auto& r : server.requests()) {
            if (r.path == path && r.form.count("request")) {
                body = json::parse(r.form.at("request"));
            }
        }
        return body;
    }

    // The package directory of `bytes`, as the game names it.
    std::string packageDir(const std::string& bytes) const {
        return writable.string() + "/" + platform::crypto::md5Hex(bytes) + "/";
    }
    static bool searched(const std::string& entry) {
        const auto& paths = platform::FileUtils::getInstance().getSearchPaths();
        return std::find(paths.begin(), paths.end(), entry) != paths.end();
    }
    bool logged(const std::string& part) const { return support::anyLineHas(logs, part); }

    testservers::LoopbackHttpServer server;
    TempDir dir;
    fs::path writable;
    std::vector<std::string> logs;
    double now = 1'000'000;

private:
    std::vector<std::string> savedPaths_;
};

}  // namespace packagetest
