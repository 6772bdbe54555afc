// Every hostile or broken exchange leaves the package in use as it was:
// nothing written outside the package directory, nothing saved, no
// completion sent, and the search paths unchanged.

#include "progression/package/PackageFixture.h"

namespace packagetest {
namespace {

using Server = testservers::LoopbackHttpServer;

// Each case pairs a way to set up the server with what the game may do about it. The table is
// built at namespace scope, where no fixture exists yet, so `arrange` receives the server and the
// outside directory as arguments instead of capturing them.
struct Hostile {
    const char* what;
    // Sets the server up for the case; `outside` is a directory the package
    // must never reach.
    std::function<void(Server& s, const fs::path& outside)> arrange;
    // False demands that the package address sees no request, because the reply alone is reason
    // enough to refuse. True covers the cases where the fault lies in the file or its transfer and
    // can only show once fetching has begun.
    bool downloads;      // whether the game may fetch the file at all
    const char* reason;  // what the log says
};

class PackageHostileTest : public PackageFixture {};

// Bytes that do not compress.
std::string randomBytes(size_t n) {
    // A xorshift generator: the start value must not be zero, since zero would only ever yield
    // zeros. The fixed start gives the same bytes on each run, so the size of a zip built from
    // them does not vary.
    std::string out(n, '\0');
    uint32_t x = 2463534242u;
    for (char& c : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return out;
}

std::string zipOf(const support::ZipBuilder& b) {
    return b.bytes();
}

// A reply that offers `zip`, changed by `edit`.
json offered(const Server& s, const std::string& zip, const std::function<void(json&)>& edit = {}) {
    // The digest is taken from `zip` as passed, and `edit` runs last, so it can drop or replace a
    // field of an otherwise valid reply. Passing bytes other than those served gives a digest that
    // cannot match.
    json reply = {{"IsAvailable", true},
                  {"Md5", platform::crypto::md5Hex(zip)},
                  {"Url", s.url("/files/pkg.zip")},
                  {"Compressed", true},
                  {"Stracy", 1}};
    if (edit) {
        edit(reply);
    }
    return reply;
}

// Both addresses are set together, here and in replyText, so no case runs on answers left behind
// by the case before it.
void offerFile(Server& s, const json& reply, ServerReply file) {
    s.setReply("/getlevelstracy", ServerReply::json(reply.dump()));
    s.setReply("/files/pkg.zip", std::move(file));
}

void offerZip(Server& s, const std::string& zip) {
    offerFile(s, offered(s, zip), ServerReply::file(zip));
}

// A sound package still waits at the download address. A game that fetched despite the bad reply
// would get it, and the request count would show that.
void replyText(Server& s, ServerReply reply) {
    s.setReply("/getlevelstracy", std::move(reply));
    s.setReply("/files/pkg.zip",
               ServerReply::file(zipOf(support::ZipBuilder().file("data/a.json", "x"))));
}

// Zip and digest belong together here, so the field changed by `edit` is the one thing that can
// cause the refusal.
void badReply(Server& s, const std::function<void(json&)>& edit) {
    const std::string zip = zipOf(support::ZipBuilder().file("data/a.json", "x"));
    offerFile(s, offered(s, zip, edit), ServerReply::file(zip));
}

const Hostile kCases[] = {
    {"traversal",
     [](Server& s, const fs::path&) {
         // The first entry is harmless and the second climbs out. The package has to be refused as
         // a whole: a leftover data/a.json in its directory would show up as a new name under
         // `writable`.
         offerZip(s,
                  zipOf(support::ZipBuilder().file("data/a.json", "x").file("../evil.txt", "x")));
     },
     true, "\"../evil.txt\": the path leaves"},
    {"traversal two levels up",
     [](Server& s, const fs::path&) {
         // Counted from w/<digest>/, "data" goes one level down and the three ".." go up past the
         // package directory and w, which ends in outside/evil.txt next to w.
         offerZip(s, zipOf(support::ZipBuilder().file("data/../../../outside/evil.txt", "x")));
     },
     true, "outside/evil.txt\": the path leaves"},
    {"absolute path",
     [](Server& s, const fs::path& outside) {
         // Appending an absolute path to a directory with std::filesystem discards the directory,
         // so this entry would land in `outside` without a single "..".
         offerZip(s, zipOf(support::ZipBuilder()
                               .file("data/a.json", "x")
                               .file((outside / "abs.txt").string(), "x")));
     },
     true, "abs.txt\": the path leaves"},
    {"symbolic link",
     [](Server& s, const fs::path& outside) {
         // Neither name climbs, but if the link were created first, data/level_1.mp would be
         // written through it into `outside`.
         offerZip(s, zipOf(support::ZipBuilder()
                               .symlink("data", outside.string())
                               .file("data/level_1.mp", "x")));
     },
     true, "\"data\": a symbolic link"},
    {"bad digest",
     [](Server& s, const fs::path&) {
         // The reply carries the digest of "other bytes" while the server sends a readable zip, so
         // only the comparison after the download can stop it.
         const std::string zip = zipOf(support::ZipBuilder().file("data/a.json", "x"));
         offerFile(s, offered(s, "other bytes"), ServerReply::file(zip));
     },
     true, "the downloaded file's digest"},
    {"not a zip", [](Server& s, const fs::path&) { offerZip(s, "this is no archive"); }, true,
     "unreadable archive"},
    {"status 500 for the request",
     [](Server& s, const fs::path&) { replyText(s, ServerReply::statusOnly(500)); }, false, ""},
    {"status 500 for the download",
     [](Server& s, const fs::path&) {
         const std::string zip = zipOf(support::ZipBuilder().file("data/a.json", "x"));
         offerFile(s, offered(s, zip), ServerReply::statusOnly(500));
     },
     true, "failed: status 500"},
    {"download cut short",
     [](Server& s, const fs::path&) {
         const std::string zip =
             zipOf(support::ZipBuilder().file("data/a.json", std::string(20'000, 'x')));
         ServerReply cut = ServerReply::file(zip);
         cut.truncateAfter = zip.size() / 2;
         offerFile(s, offered(s, zip), cut);
     },
     true, "failed: transfer closed"},
    {"download dropped",
     [](Server& s, const fs::path&) {
         const std::string zip = zipOf(support::ZipBuilder().file("data/a.json", "x"));
         offerFile(s, offered(s, zip), ServerReply::dropped());
     },
     true, "failed: Empty reply"},
    {"redirect to a file address",
     [](Server& s, const fs::path& outside) {
         // The first address is an ordinary one, so a request for it is allowed; the refusal
         // concerns the target of the redirect. That target exists, as the test creates
         // secret.zip, so a missing file cannot be what stops it.
         const std::string zip = zipOf(support::ZipBuilder().file("data/a.json", "x"));
         ServerReply moved = ServerReply::statusOnly(302);
         moved.headers = {{"Location", "file://" + (outside / "secret.zip").string()}};
         offerFile(s, offered(s, zip), moved);
     },
     true, "Protocol \"file\" not supported"},
    {"garbage reply",
     [](Server& s, const fs::path&) { replyText(s, ServerReply::text("<html>oops")); }, false,
     "not a JSON object"},
    {"a list for a reply",
     [](Server& s, const fs::path&) { replyText(s, ServerReply::json("[1, 2]")); }, false,
     "not a JSON object"},
    {"a reply without IsAvailable but with Url",
     [](Server& s, const fs::path&) {
         // Only the address is left, and it must not count as an offer by itself. With IsAvailable
         // kept and just the digest gone, as in a later case, the log gives a different reason.
         badReply(s, [](json& r) {
             r.erase("IsAvailable");
             r.erase("Md5");
         });
     },
     false, "no package offered"},
    {"IsAvailable of the wrong kind",
     [](Server& s, const fs::path&) { badReply(s, [](json& r) { r["IsAvailable"] = "yes"; }); },
     false, "\"IsAvailable\" is not a yes-or-no"},
    {"short digest",
     [](Server& s, const fs::path&) { badReply(s, [](json& r) { r["Md5"] = "AB12CD"; }); }, false,
     "is not 32 hexadecimal digits"},
    {"digest naming a path",
     [](Server& s, const fs::path&) {
         // The digest names the package directory under the writable one, so a value with ".." in
         // it would move that directory elsewhere.
         badReply(s, [](json& r) { r["Md5"] = "../../../../../../../../../../tmp"; });
     },
     false, "is not 32 hexadecimal digits"},
    {"digest of the wrong kind",
     [](Server& s, const fs::path&) { badReply(s, [](json& r) { r["Md5"] = 12345; }); }, false,
     "is not 32 hexadecimal digits"},
    {"available without a digest",
     [](Server& s, const fs::path&) { badReply(s, [](json& r) { r.erase("Md5"); }); }, false,
     "cannot name its directory"},
    {"file name that climbs",
     [](Server& s, const fs::path&) {
         badReply(s, [&s](json& r) { r["Url"] = s.url("/files/.."); });
     },
     false, "usable file name"},
    {"hidden file name",
     [](Server& s, const fs::path&) {
         badReply(s, [&s](json& r) { r["Url"] = s.url("/files/.bashrc"); });
     },
     false, "usable file name"},
    {"the saved data's name",
     [](Server& s, const fs::path&) {
         // Downloads are stored in the writable directory under their own name, next to the saved
         // data, so this name would overwrite it.
         badReply(s, [&s](json& r) { r["Url"] = s.url("/files/GameConfig.json"); });
     },
     false, "usable file name"},
    {"encoded slash in the name",
     [](Server& s, const fs::path&) {
         // There is no literal slash after "/files/", so the last piece is "..%2Fevil.zip";
         // decoded later it would read "../evil.zip".
         badReply(s, [&s](json& r) { r["Url"] = s.url("/files/..%2Fevil.zip"); });
     },
     false, "usable file name"},
    {"a file address",
     [](Server& s, const fs::path& outside) {
         badReply(s, [outside](json& r) { r["Url"] = "file://" + (outside / "pkg.zip").string(); });
     },
     false, "not an http or https address"},
    {"an address without a name",
     [](Server& s, const fs::path&) {
         badReply(s, [&s](json& r) { r["Url"] = s.url("/files/"); });
     },
     false, "usable file name"},
    {"compressed of the wrong kind",
     [](Server& s, const fs::path&) { badReply(s, [](json& r) { r["Compressed"] = "true"; }); },
     false, "\"Compressed\" is not a yes-or-no"},
};

TEST_F(PackageHostileTest, EachCaseChangesNothing) {
    const fs::path outside = fs::path(dir.path()) / "outside";
    fs::create_directories(outside);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // directory is listed.
    std::ofstream(outside / "secret.zip") << "secret";
    // A good package is in use before every case.
    const std::string good = zipOf(support::ZipBuilder().file("data/a.json", "good"));
    serve(offer(good), good);
    exchange();
    // The checks below all compare against this package, so there is no point in going on without
    // it.
    ASSERT_EQ(DataHelper::getSearchPath(), packageDir(good));
    const auto paths = platform::FileUtils::getInstance().getSearchPaths();
    const auto writableBefore = treeOf(writable);
    const auto outsideBefore = treeOf(dir.path());

    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Requests and log lines pile up over the loop; without clearing them the exact counts
        // would fail and a reason logged by an earlier case could satisfy a later one.
        server.clearRequests();
        logs.clear();
        c.arrange(server, outside);
        exchange();
        EXPECT_EQ(requestsTo("/getlevelstracy"), 1u);
        if (!c.downloads) {
            EXPECT_EQ(requestsTo("/files/pkg.zip"), 0u);
        }
        EXPECT_EQ(requestsTo("/levelupdatecomplete"), 0u);
        EXPECT_TRUE(logged(c.reason)) << c.reason;
        EXPECT_EQ(DataHelper::getSearchPath(), packageDir(good));
        UserDefault::resetForTesting(writable.string() + "/");
        // Asked again after the store was reset on the same directory, so the saved value is
        // checked as well as the one held in memory.
        EXPECT_EQ(DataHelper::getSearchPath(), packageDir(good));
        EXPECT_EQ(platform::FileUtils::getInstance().getSearchPaths(), paths);
        // Many of the refused zips hold a data/a.json with the content "x", so reading "good"
        // shows that none of them is being searched.
        EXPECT_EQ(platform::FileUtils::getInstance().getDataFromFile("data/a.json"), "good");
        // The saved data may have been written again; nothing else is new.
        for (const auto& name : treeOf(writable)) {
            // `rfind(..., 0) == 0` means "starts with", which also lets through names that extend
            // GameConfig.json.
            EXPECT_TRUE(writableBefore.count(name) || name.rfind("GameConfig.json", 0) == 0)
                << name;
        }
        // Most cases offer their file under this same name, so a refused download must not replace
        // the earlier one.
        EXPECT_EQ(readFile(writable / "pkg.zip"), good);
        EXPECT_EQ(treeOf(outside), std::set<std::string>{"secret.zip"});
        for (const auto& name : treeOf(dir.path())) {
            EXPECT_TRUE(outsideBefore.count(name) || name.rfind("w/GameConfig.json", 0) == 0)
                << name;
        }
    }
}

TEST_F(PackageHostileTest, APackageLargerThanTheCapIsStoppedAndLeavesNothing) {
    // The 5000 bytes do not compress, so the zip stays well above the cap of 1000; the assertion
    // below guards that assumption.
    AssetManager::setMaxPackageBytesForTesting(1000);
    const std::string zip = support::ZipBuilder().file("data/a.bin", randomBytes(5000)).bytes();
    ASSERT_GT(zip.size(), 1000u);
    serve(offer(zip), zip);
    exchange();
    EXPECT_EQ(requestsTo("/files/pkg.zip"), 1u);
    EXPECT_TRUE(logged("larger than 1000 bytes; download stopped"));
    EXPECT_FALSE(AssetManager::isBusy());
    EXPECT_EQ(requestsTo("/levelupdatecomplete"), 0u);
    // No package was installed beforehand, so there is no earlier search path to fall back on.
    EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
    for (const auto& name : treeOf(writable)) {
        EXPECT_EQ(name.rfind("GameConfig.json", 0), 0u) << name;
    }
}

}  // namespace
}  // namespace packagetest
