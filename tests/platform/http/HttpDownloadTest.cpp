// GET saved to a file: written under "<file>.part", renamed only when a 2xx
// reply arrived whole.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "HttpTestSupport.h"

namespace {

using namespace httptest;
using platform::HttpFailure;
using platform::HttpRequest;
using testservers::ServerReply;

// The fixed seed makes each call with the same n return the same bytes, so a failure can be
// repeated. The bytes include zeros and line-end characters, which shows up text-mode or C-string
// handling on the way to the file.
std::string randomBytes(size_t n) {
    std::mt19937 gen(1234);
    std::string out(n, '\0');
    for (char& c : out) {
        c = static_cast<char>(gen() & 0xFF);
    }
    return out;
}

// A file that cannot be opened reads as an empty string, so a missing download shows up as a
// failed comparison, not as an exception.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, destroyed at the end of the statement, so the text is flushed and the
// file closed before the caller starts a download onto it.
void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

using DownloadTest = HttpFixture;

TEST_F(DownloadTest, SavesTheBodyAndReplacesAnOldFile) {
    // 307,205 bytes: the 5 extra keep the size off a block boundary, so a lost tail would be
    // noticed.
    const std::string bytes = randomBytes(300 * 1024 + 5);
    server.setReply("/level_pack.zip", ServerReply::file(bytes));
    const auto file = dir / "level_pack.zip";
    writeFile(file, "old content");

    const auto response = run(HttpRequest::download(server.url("/level_pack.zip"), file.string()));

    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.savedFile, file.string());
    EXPECT_TRUE(response.body.empty());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary strings on a mismatch.
    EXPECT_TRUE(readFile(file) == bytes);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

TEST_F(DownloadTest, ReportsProgressBeforeCompletionOnTheCallingThread) {
    const std::string bytes = randomBytes(512 * 1024);
    server.setReply("/pkg", ServerReply::file(bytes));
    std::vector<std::pair<uint64_t, uint64_t>> reports;
    // Set by the completion callback and read by the progress callback, which is how the two are
    // put in order.
    bool completed = false;
    bool progressAfterCompletion = false;
    bool otherThread = false;
    const auto self = std::this_thread::get_id();

    client.download(
        server.url("/pkg"), (dir / "pkg").string(),
        [&](const platform::HttpResponse& r) {
            EXPECT_TRUE(r.ok()) << r.error;
            completed = true;
        },
        [&](uint64_t done, uint64_t total) {
            // Or-ing makes a violation stick: a later report in good order cannot clear it.
            progressAfterCompletion = progressAfterCompletion || completed;
            otherThread = otherThread || std::this_thread::get_id() != self;
            reports.emplace_back(done, total);
        });
    ASSERT_TRUE(pumpUntil(client, [&] { return completed; }));

    // Must stop the test here, since back() on an empty vector below is undefined.
    ASSERT_FALSE(reports.empty());
    EXPECT_FALSE(progressAfterCompletion);
    EXPECT_FALSE(otherThread);
    // Equal neighbours are allowed: 0, 1000, 1000 passes, while 1000, 0 fails.
    for (size_t i = 1; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].first, reports[i - 1].first);
    }
    // Only the last report has its total checked; both numbers must then be 524,288.
    EXPECT_EQ(reports.back().first, bytes.size());
    EXPECT_EQ(reports.back().second, bytes.size());
}

// The failure kind and the status are separate: a 404 is a finished transfer with
// HttpFailure::None, while a reply cut short has status 200 and ConnectionLost.
struct FailedDownloadCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    ServerReply reply;
    HttpFailure failure;
    long status;
};

class FailedDownloadTest : public HttpFixture,
                           public ::testing::WithParamInterface<FailedDownloadCase> {};

TEST_P(FailedDownloadTest, LeavesNoFileAndKeepsAnOldOne) {
    server.setReply("/pkg", GetParam().reply);
    const auto fresh = dir / "fresh.zip";
    const auto existing = dir / "existing.zip";
    writeFile(existing, "old content");

    // The same reply is fetched twice, once to a path with no file and once over old content.
    // run() waits for each completion, so the transfers do not overlap.
    for (const auto& file : {fresh, existing}) {
        const auto response = run(HttpRequest::download(server.url("/pkg"), file.string()));
        EXPECT_EQ(response.failure, GetParam().failure)
            << platform::httpFailureName(response.failure) << ": " << response.error;
        EXPECT_EQ(response.status, GetParam().status);
        EXPECT_FALSE(response.ok());
        EXPECT_TRUE(response.savedFile.empty());
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    }
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(readFile(existing), "old content");
}

// The reply breaks off after 1,000 of 100,000 bytes, late enough for the status line to have
// arrived, so the case expects 200 along with ConnectionLost.
ServerReply cutShort() {
    ServerReply r = ServerReply::file(randomBytes(100'000));
    r.truncateAfter = 1000;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedDownloadTest,
    ::testing::Values(
        FailedDownloadCase{"notFound", ServerReply::text("no such package", 404), HttpFailure::None,
                           404},
        FailedDownloadCase{"serverError", ServerReply::text("oops", 500), HttpFailure::None, 500},
        FailedDownloadCase{"dropped", ServerReply::dropped(), HttpFailure::ConnectionLost, 0},
        FailedDownloadCase{"cutShort", cutShort(), HttpFailure::ConnectionLost, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// The reply is held back for 4 s, between the 1 s limit and the 5 s after which pumpUntil gives
// up. Without the limit the late reply would still be delivered and fail the check on the failure
// kind.
TEST_F(DownloadTest, StalledDownloadEndsByTheLowSpeedLimit) {
    // Downloads have no total time limit; a server that sends nothing is
    // caught by the low-speed limit (1 s in these tests).
    server.setReply("/stall", ServerReply::delayed(4000ms, ServerReply::file("late")));
    const auto file = dir / "stalled";

    const auto response = run(HttpRequest::download(server.url("/stall"), file.string()));

    EXPECT_EQ(response.failure, HttpFailure::TimedOut) << response.error;
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

// SetUp creates only dir, so the parent folder "missing" does not exist and the target cannot be
// opened.
TEST_F(DownloadTest, UnwritableTargetFailsWithoutContactingTheServer) {
    server.setReply("/pkg", ServerReply::file("bytes"));

    const auto response =
        run(HttpRequest::download(server.url("/pkg"), (dir / "missing" / "pkg").string()));

    EXPECT_EQ(response.failure, HttpFailure::FileError);
    EXPECT_FALSE(response.error.empty());
    // Zero requests shows that the file problem was found before anything was sent.
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
