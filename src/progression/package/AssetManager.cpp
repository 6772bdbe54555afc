/*
 * Asks the server which level package to use, then downloads and installs it or withdraws the
 * present one. GetLevelFromServer posts the request, onReply decodes the answer and chooses, and
 * startDownload and onDownloaded carry an install through to the search path. One exchange runs at
 * a time: `busy` is set at the request and stays set until endExchange, across both the reply and
 * the download. Callbacks carry the generation they started with, so those from before a reset
 * change nothing.
 */
#include "progression/package/AssetManager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Common.h"
#include "engine/core/CommonDevice.h"
#include "engine/core/CommonNet.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "platform/FileUtils.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "progression/package/PackageFiles.h"
#include "progression/package/PackageReply.h"

namespace AssetManager {
namespace {

using nlohmann::json;
using platform::HttpClient;
using platform::HttpResponse;

constexpr double kRequestInterval = 60;

// State shared by all steps of an exchange. `download` is 0 while no download is known, and an
// empty `clock` means the system time.
struct Module {
    double lastRequestTime = 0;
    std::function<double()> clock;
    // Replies to an exchange started before a reset are dropped.
    uint64_t generation = 0;
    bool busy = false;
    HttpClient::RequestId download = 0;
    bool noServerLogged = false;
    uint64_t maxPackageBytes = PackageFiles::kMaxPackageBytes;
};

Module& module() {
    static Module m;
    return m;
}

double now() {
    const auto& clock = module().clock;
    return clock ? clock() : Common::getCurrentTimeSecond();
}

bool isCurrent(uint64_t generation) {
    return module().generation == generation;
}

// Every path that finishes an exchange has to come through here; if `busy` stayed true,
// GetLevelFromServer would refuse each later request.
void endExchange() {
    module().busy = false;
    module().download = 0;
}

// The identity every request of the exchange carries.
json identity() {
    return {{"uuid", UserReport::uuid()},
            {"deviceid", Common::getDeviceId()},
            {"appid", UserReport::appid()}};
}

// Sent after endExchange, so it does not count as part of the exchange and a new one may start
// before it is answered.
void sendCompletion(const std::string& server, const json& stracy) {
    json body = identity();
    body["stracy"] = stracy;
    // The server's answer is not needed.
    HttpClient::getInstance().send(platform::HttpRequest::postForm(server + "/levelupdatecomplete",
                                                                   {{"request", body.dump()}}),
                                   [](const HttpResponse&) {});
}

// The old package leaves the search paths before the new one enters them.
void usePackage(const std::string& directory) {
    // The old directory has to be read before setSearchPath overwrites it, or it could no longer
    // be removed from the search paths.
    if (auto old = DataHelper::getSearchPath()) {
        Helper::removeSearchPath(*old);
    }
    DataHelper::setSearchPath(directory);
    Helper::addSearchPath(directory, true);
}

// Clears the stored directory as well as the active path; with no package stored there is nothing
// to remove or log.
void withdraw() {
    if (auto old = DataHelper::getSearchPath()) {
        Helper::removeSearchPath(*old);
        xlog("AssetManager: the package " + *old + " was withdrawn");
    }
    DataHelper::setSearchPath(std::nullopt);
}

void onDownloaded(const std::string& server, const PackageReply::Install& install,
                  const PackageFiles::Paths& paths, const HttpResponse& response) {
    // Only a completed response with status 200 goes on to the install; for anything else the
    // partial download is discarded and the package in use stays.
    if (!response.completed() || response.status != 200) {
        xlog("AssetManager: the package download from " + install.url + " failed: " +
             (response.completed() ? "status " + std::to_string(response.status) : response.error));
        PackageFiles::discardDownload(paths);
        return;
    }
    std::string error;
    if (!PackageFiles::install(paths, install, error)) {
        xlog("AssetManager: the package from " + install.url + " is not used: " + error);
        // Returning before usePackage keeps the previous package active, and the server gets no
        // completion message.
        return;
    }
    usePackage(paths.directory);
    xlog("LevelStracy, download and uncompress package success:" + paths.file);
    sendCompletion(server, install.stracy);
}

void startDownload(const std::string& server, const PackageReply::Install& install,
                   uint64_t generation) {
    const auto paths =
        PackageFiles::pathsFor(platform::FileUtils::getInstance().getWritablePath(), install);
    PackageFiles::discardDownload(paths);  // a leftover of an interrupted run
    auto& client = HttpClient::getInstance();
    module().download = client.download(
        install.url, paths.download,
        [server, install, paths, generation](const HttpResponse& response) {
            // A callback from before a reset must not call endExchange, since the state may by now
            // belong to a newer exchange.
            if (!isCurrent(generation)) {
                return;
            }
            endExchange();
            onDownloaded(server, install, paths, response);
        },
        [paths, generation](uint64_t done, uint64_t total) {
            const uint64_t cap = module().maxPackageBytes;
            // Stops as soon as either figure exceeds the cap; exactly the cap is still allowed.
            // With a cap of 1000, a total of 5000 stops the download at 200 bytes, and 1001 bytes
            // received stops it even when the total is given as 0.
            if (!isCurrent(generation) || (done <= cap && total <= cap)) {
                return;
            }
            xlog("AssetManager: the package is larger than " + std::to_string(cap) +
                 " bytes; download stopped");
            // The cancel comes before endExchange, which sets the download id to 0.
            HttpClient::getInstance().cancel(module().download);
            endExchange();
            PackageFiles::discardDownload(paths);
        });
    // An id of 0 means that no download was started, so the exchange is closed here.
    if (module().download == 0) {
        xlog("AssetManager: the HTTP client refused the package download");
        endExchange();
    }
}

// Each outcome but an install ends the exchange here. An install leaves `busy` set and hands the
// exchange on to startDownload.
void onReply(const std::string& server, const HttpResponse& response, uint64_t generation) {
    if (!response.completed() || response.status != 200) {
        endExchange();
        return;
    }
    const auto reply = PackageReply::decode(response.body);
    if (!reply) {
        xlog("AssetManager: the package reply is not a JSON object; nothing changes");
        endExchange();
        return;
    }
    xlog("LevelStracy, load success:" + response.body);
    const PackageReply::Decision decision = PackageReply::decide(*reply);
    if (const auto* ignore = std::get_if<PackageReply::Ignore>(&decision)) {
        xlog("AssetManager: no package to install: " + ignore->reason);
        endExchange();
        return;
    }
    if (std::holds_alternative<PackageReply::Withdraw>(decision)) {
        withdraw();
        endExchange();
        return;
    }
    startDownload(server, std::get<PackageReply::Install>(decision), generation);
}

}  // namespace

// Does nothing when offline, within 60 seconds of the last attempt, or while an exchange is
// running. With the last attempt at 100, a call at 159 returns and one at 160 goes on.
void GetLevelFromServer() {
    Module& m = module();
    const double t = now();
    // An unknown network state counts as offline.
    if (!Common::isNetworkConnect().value_or(false) || t - m.lastRequestTime < kRequestInterval) {
        return;
    }
    if (m.busy) {
        xlog("AssetManager: the last package exchange is still running");
        // Leaves `lastRequestTime` alone, so a call soon after the running exchange ends is not
        // held back by this one.
        return;
    }
    // The throttle counts from the start of an exchange, whatever its outcome.
    m.lastRequestTime = t;

    const auto host = GameSetup::GetString("StracyServer");
    if (!host || host->empty()) {
        if (!m.noServerLogged) {
            xlog("AssetManager: no \"StracyServer\" setting; no level packages are asked for");
            m.noServerLogged = true;
        }
        return;
    }
    const std::string server = "http://" + *host;
    // Has to run before identity(), which reads the uuid and the app id from UserReport.
    UserReport::lazyInit();
    json body = identity();
    body["version"] = Common::getVersionNumber();
    body["maxlevel"] = DataHelper::getMaxLevel();
    const std::string url = server + "/getlevelstracy";
    xlog("assetmanager request:" + url + ", data:" + body.dump());

    const uint64_t generation = m.generation;
    m.busy = true;
    const auto id = HttpClient::getInstance().send(
        platform::HttpRequest::postForm(url, {{"request", body.dump()}}),
        [server, generation](const HttpResponse& response) {
            if (isCurrent(generation)) {
                onReply(server, response, generation);
            }
        });
    // The client refused the request, so `busy` is cleared here for the next attempt.
    if (id == 0) {
        endExchange();
    }
}

double lastRequestTime() {
    return module().lastRequestTime;
}

bool isBusy() {
    return module().busy;
}

// Cancels a running download and restores the defaults, including the byte cap. The generation
// goes up by one instead of back to 0, so late callbacks no longer match, and an installed test
// clock is kept.
void resetForTesting() {
    Module& m = module();
    if (m.download != 0) {
        HttpClient::getInstance().cancel(m.download);
    }
    const uint64_t generation = m.generation + 1;
    auto clock = std::move(m.clock);
    m = Module{};
    m.generation = generation;
    m.clock = std::move(clock);
}

void setClockForTesting(std::function<double()> clock) {
    module().clock = std::move(clock);
}

void setMaxPackageBytesForTesting(uint64_t bytes) {
    module().maxPackageBytes = bytes;
}

}  // namespace AssetManager
