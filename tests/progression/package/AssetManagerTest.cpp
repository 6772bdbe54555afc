// The level-package exchange against a real loopback strategy server, with
// real zip archives: the request, the download and unpacking, the remembered
// directory and the search paths, the completion, the withdrawal and the
// once-a-minute throttle.

#include "progression/package/AssetManager.h"

#include <cctype>

#include "engine/core/CommonDevice.h"
#include "engine/services/Helper.h"
#include "progression/package/PackageFixture.h"

namespace packagetest {
namespace {

class AssetManagerTest : public PackageFixture {};

const std::string kLevel(std::string("\x83\xa1k\x05", 4));

TEST_F(AssetManagerTest, AnOfferedPackageIsInstalledAndAnnounced) {
    DataHelper::setLevelStar(1, 3);
    DataHelper::setLevelStar(2, 0);
    const std::string zip = support::ZipBuilder()
                                .dir("data/")
                                .file("data/level_1.mp", kLevel)
                                .file("scene/WorldScene.json", "{}")
                                .bytes();
    json reply = offer(zip);
    std::string upper = platform::crypto::md5Hex(zip);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    reply["Md5"] = upper;  // the directory takes the lower-case form
    reply["Stracy"] = json{{"id", "s-42"}};
    serve(reply, zip);
    exchange();

    // The request: one form value holding the install's identity.
    const auto request = server.waitForRequest("/getlevelstracy");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    const json body = lastBodyTo("/getlevelstracy");
    EXPECT_EQ(body["uuid"], UserReport::uuid());
    EXPECT_EQ(body["uuid"].get<std::string>().size(), 32u);
    EXPECT_EQ(body["deviceid"], Common::getDeviceId());
    EXPECT_EQ(body["appid"], UserReport::appid());
    EXPECT_EQ(body["version"], 0);
    EXPECT_EQ(body["maxlevel"], 2);
    EXPECT_TRUE(logged("assetmanager request:" + server.url("/getlevelstracy") + ", data:"));
    EXPECT_TRUE(logged("LevelStracy, load success:"));

    // The download, its query kept, saved under the name in the address.
    const auto get = server.waitForRequest("/files/pkg.zip");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->method, "GET");
    EXPECT_EQ(get->query.at("sig"), "1");
    EXPECT_EQ(readFile(writable / "pkg.zip"), zip);

    // Unpacked into the lower-cased digest's directory, remembered on disk and
    // searched first.
    const std::string pkg = packageDir(zip);
    EXPECT_EQ(readFile(pkg + "data/level_1.mp"), kLevel);
    EXPECT_EQ(DataHelper::getSearchPath(), pkg);
    UserDefault::resetForTesting(writable.string() + "/");
    EXPECT_EQ(DataHelper::getSearchPath(), pkg);
    const auto& paths = platform::FileUtils::getInstance().getSearchPaths();
    ASSERT_GE(paths.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(paths.begin(), paths.begin() + 5),
        (std::vector<std::string>{pkg + "music", pkg + "data", pkg + "scene", pkg + "hd", pkg}));
    EXPECT_EQ(platform::FileUtils::getInstance().getDataFromFile("data/level_1.mp"), kLevel);
    EXPECT_TRUE(logged("LevelStracy, download and uncompress package success:" +
                       (writable / "pkg.zip").string()));

    // The server hears of it with the strategy as it came.
    ASSERT_EQ(requestsTo("/levelupdatecomplete"), 1u);
    const json done = lastBodyTo("/levelupdatecomplete");
    EXPECT_EQ(done, (json{{"uuid", UserReport::uuid()},
                          {"deviceid", Common::getDeviceId()},
                          {"appid", UserReport::appid()},
                          {"stracy", {{"id", "s-42"}}}}));
    // Nothing but the saved data, the package file and its directory.
    for (const auto& name : treeOf(writable)) {
        EXPECT_TRUE(name.rfind("GameConfig.json", 0) == 0 || name == "pkg.zip" ||
                    name.rfind(platform::crypto::md5Hex(zip), 0) == 0)
            << name;
    }
}

TEST_F(AssetManagerTest, ANewerPackageTakesTheOldOnesPlace) {
    const std::string first = support::ZipBuilder().file("data/a.json", "1").bytes();
    const std::string second = support::ZipBuilder().file("data/a.json", "2").bytes();
    const size_t before = platform::FileUtils::getInstance().getSearchPaths().size();
    serve(offer(first), first);
    exchange();
    ASSERT_EQ(DataHelper::getSearchPath(), packageDir(first));
    serve(offer(second), second);
    exchange();
    EXPECT_EQ(DataHelper::getSearchPath(), packageDir(second));
    EXPECT_FALSE(searched(packageDir(first)));
    EXPECT_FALSE(searched(packageDir(first) + "data"));
    EXPECT_EQ(platform::FileUtils::getInstance().getSearchPaths().size(), before + 5);
    EXPECT_EQ(platform::FileUtils::getInstance().getDataFromFile("data/a.json"), "2");

    // The same package offered again is fetched again and still listed once.
    exchange();
    EXPECT_EQ(requestsTo("/files/pkg.zip"), 3u);
    EXPECT_EQ(requestsTo("/levelupdatecomplete"), 3u);
    EXPECT_EQ(platform::FileUtils::getInstance().getSearchPaths().size(), before + 5);
}

TEST_F(AssetManagerTest, AnUncompressedPackageIsSavedAndItsDirectoryRemembered) {
    const std::string bytes = kLevel;
    serve(offer(bytes, "/files/level_1.mp", false), bytes, "/files/level_1.mp");
    exchange();
    EXPECT_EQ(readFile(writable / "level_1.mp"), bytes);
    EXPECT_FALSE(fs::exists(packageDir(bytes)));
    EXPECT_EQ(DataHelper::getSearchPath(), packageDir(bytes));
    EXPECT_TRUE(searched(packageDir(bytes)));
    EXPECT_EQ(requestsTo("/levelupdatecomplete"), 1u);
}

struct WithdrawCase {
    const char* what;
    json reply;
    bool withdrawn;
};

TEST_F(AssetManagerTest, AWithdrawalForgetsThePackageAndKeepsItsFiles) {
    const WithdrawCase cases[] = {
        {"not available, with a digest", {{"IsAvailable", false}, {"Md5", "anything"}}, true},
        {"available absent, with a digest", {{"Md5", "ab12cd"}}, true},
        {"not available, nothing else", {{"IsAvailable", false}}, false},
        {"an empty object", json::object(), false},
        {"a digest of null", {{"IsAvailable", false}, {"Md5", nullptr}}, false},
    };
    const std::string zip = support::ZipBuilder().file("data/a.json", "1").bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        serve(offer(zip), zip);
        exchange();
        const std::string pkg = packageDir(zip);
        ASSERT_EQ(DataHelper::getSearchPath(), pkg);
        const auto paths = platform::FileUtils::getInstance().getSearchPaths();
        const size_t gets = requestsTo("/files/pkg.zip");

        serve(c.reply);
        exchange();
        EXPECT_EQ(requestsTo("/files/pkg.zip"), gets);
        if (c.withdrawn) {
            EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
            EXPECT_FALSE(searched(pkg));
            EXPECT_FALSE(searched(pkg + "data"));
            EXPECT_EQ(platform::FileUtils::getInstance().getSearchPaths().size(), paths.size() - 5);
            EXPECT_TRUE(fs::exists(pkg + "data/a.json"));
            UserDefault::resetForTesting(writable.string() + "/");
            EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
        } else {
            EXPECT_EQ(DataHelper::getSearchPath(), pkg);
            EXPECT_EQ(platform::FileUtils::getInstance().getSearchPaths(), paths);
        }
        Helper::removeSearchPath(pkg);
    }
}

TEST_F(AssetManagerTest, AtMostOneExchangeAMinute) {
    server.setReply("/getlevelstracy", ServerReply::statusOnly(500));  // failures count too
    struct Entry {
        double at;
        size_t requests;
    };
    const double start = now;
    const Entry entries[] = {{0, 1}, {30, 1}, {59.9, 1}, {61, 2}, {90, 2}, {122, 3}};
    for (const auto& e : entries) {
        now = start + e.at;
        AssetManager::GetLevelFromServer();
        settle();
        EXPECT_EQ(requestsTo("/getlevelstracy"), e.requests) << "at " << e.at;
    }
    EXPECT_DOUBLE_EQ(AssetManager::lastRequestTime(), start + 122);

    // Without a network nothing is asked and the minute does not restart.
    Common::setNetworkOverride(false);
    now += 100;
    AssetManager::GetLevelFromServer();
    settle();
    EXPECT_EQ(requestsTo("/getlevelstracy"), 3u);
    EXPECT_DOUBLE_EQ(AssetManager::lastRequestTime(), start + 122);
}

TEST_F(AssetManagerTest, AnExchangeStillDownloadingIsNotStartedAgain) {
    const std::string zip = support::ZipBuilder().file("data/a.json", "1").bytes();
    server.setReply("/getlevelstracy", ServerReply::json(offer(zip).dump()));
    server.setReply("/files/pkg.zip",
                    ServerReply::delayed(std::chrono::milliseconds(400), ServerReply::file(zip)));
    now += 61;
    AssetManager::GetLevelFromServer();
    ASSERT_TRUE(httptest::pumpUntil(platform::HttpClient::getInstance(),
                                    [&] { return requestsTo("/files/pkg.zip") == 1; }));
    now += 61;
    AssetManager::GetLevelFromServer();
    settle();
    EXPECT_EQ(requestsTo("/getlevelstracy"), 1u);
    EXPECT_EQ(DataHelper::getSearchPath(), packageDir(zip));
}

class NoServerTest : public PackageFixture {
protected:
    json settings() const override { return {{"StracyServer", ""}, {"LevelCount", 22}}; }
};

TEST_F(NoServerTest, AnEmptyServerSettingIsLoggedOnceAndAsksNothing) {
    for (int i = 0; i < 3; ++i) {
        exchange();
    }
    EXPECT_EQ(server.requestCount(), 0u);
    size_t lines = 0;
    for (const auto& line : logs) {
        lines += line.find("no \"StracyServer\" setting") != std::string::npos;
    }
    EXPECT_EQ(lines, 1u);
}

}  // namespace
}  // namespace packagetest
