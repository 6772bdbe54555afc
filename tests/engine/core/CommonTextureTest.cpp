// Textures from picture data that arrives as Base64 text (the friends'
// pictures), refused when the data is empty, broken, of another format or
// too large; and frame rectangles of an atlas description.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/CommonTexture.h"
#include "platform/crypto/Base64.h"
#include "support/CapturedLog.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Every test gets a headless director of 64 x 64 and a captured log. The capture writes into a
// member, so TearDown has to release it while the fixture still exists.
class CommonTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // director.
        ASSERT_TRUE(support::startHeadlessDirector(64, 64));
        support::captureLog(logs);
    }
    void TearDown() override {
        support::releaseLog(logs);
        platform::Director::purge();
    }
    // A w x h PNG file's bytes.
    std::string pngBytes(int w, int h) {
        // Each call writes the same file name again; that is fine because the bytes are read back
        // before the next call.
        const std::string file = dir.file("p.png");
        EXPECT_TRUE(support::savePng(support::newSurface(w, h, support::kRed).get(), file));
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string b64(const std::string& bytes) {
        return platform::crypto::base64Encode(bytes);
    }
    TempDir dir;
    std::vector<std::string> logs;
};

TEST_F(CommonTextureTest, APictureInBase64BecomesATexture) {
    auto texture = Common::createTextureFromData(b64(pngBytes(12, 7)), "png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelsWide(), 12);
    EXPECT_EQ(texture->pixelsHigh(), 7);
    // The format name is matched without regard to case.
    EXPECT_NE(Common::createTextureFromData(b64(pngBytes(3, 3)), "PNG"), nullptr);
}

TEST_F(CommonTextureTest, BadDataMakesNoTexture) {
    const std::string png = pngBytes(4, 4);
    // Each row names the log line that must explain the refusal; an empty text leaves the log
    // unchecked. The "too large" row relies on Base64 turning 3 bytes into 4 characters: the limit
    // / 3 * 4 characters decode to about the limit, and the 64 extra ones add 48 bytes, which
    // takes the data past it.
    const struct {
        const char* what;
        std::string data;
        const char* format;
        const char* log;
    } cases[] = {
        {"empty", "", "png", "the data is empty"},
        {"not base64", "%%% not base64 %%%", "png", "not Base64"},
        {"not an image", b64("plain words, no picture"), "png", "no png image"},
        {"another format", b64(png), "jpg", "no jpg image"},
        {"unknown format", b64(png), "gif", "is not taken"},
        // The platform refuses it while decoding (logged there).
        {"cut short", b64(png.substr(0, png.size() / 2)), "png", ""},
        {"too large", std::string(Common::kMaxTextureDataBytes / 3 * 4 + 64, 'A'), "png",
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a line logged for an earlier row could satisfy the check of a later one.
        logs.clear();
        EXPECT_EQ(Common::createTextureFromData(c.data, c.format), nullptr);
        if (*c.log != '\0') {
            EXPECT_TRUE(support::anyLineHas(logs, c.log));
        }
    }
}

TEST_F(CommonTextureTest, AFrameRectangleOfAnAtlasDescription) {
    // A frame may be an object with x, y, w and h or a text of the form "{{x, y}, {w, h}}".
    // "c.png" has only three numbers, and "d.png" has a lone x given as text, so both yield no
    // rectangle.
    const json atlas = {{"frames",
                         {{"a.png", {{"frame", {{"x", 2}, {"y", 4}, {"w", 30}, {"h", 40}}}}},
                          {"b.png", {{"frame", "{{5, 6}, {7, 8}}"}}},
                          {"c.png", {{"frame", "{{5,6},{7}}"}}},
                          {"d.png", {{"frame", {{"x", "2"}}}}}}}};
    EXPECT_EQ(Common::getTexture("a.png", atlas), platform::Rect(2, 4, 30, 40));
    EXPECT_EQ(Common::getTexture("b.png", atlas), platform::Rect(5, 6, 7, 8));
    for (const char* bad : {"c.png", "d.png", "missing.png"}) {
        EXPECT_EQ(Common::getTexture(bad, atlas), std::nullopt) << bad;
    }
    // A description that is not an object holding "frames" gives no rectangle either, instead of
    // throwing.
    EXPECT_EQ(Common::getTexture("a.png", json::array()), std::nullopt);
}

}  // namespace
