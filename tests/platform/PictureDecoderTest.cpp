// The picture decoder's workers decode ahead, but hold decoded pixels only a
// while: a picture let go meanwhile is decoded again when it is taken, from
// its file.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/PictureDecoder.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

TEST(PictureDecoderTest, APictureNobodyTookIsLetGoAndDecodedAgainWhenTaken) {
    TempDir dir;
    support::Surface pic = support::newSurface(40, 30, support::kBlue);
    const std::string path = dir.file("blue.png");
    ASSERT_TRUE(support::savePng(pic.get(), path));
    PictureDecoder& decoder = PictureDecoder::shared();
    decoder.setHoldTime(50ms);
    auto job = decoder.submitFile(path, 4096);
    // Decoded ahead by a worker, then let go unclaimed.
    EXPECT_TRUE(waitFor([&] { return decoder.heldBytes() > 0; }));
    EXPECT_TRUE(waitFor([&] { return decoder.heldBytes() == 0; }));
    DecodedPicture taken = decoder.take(job);
    ASSERT_TRUE(taken.rgba) << taken.error;
    EXPECT_EQ(taken.rgba->w, 40);
    EXPECT_EQ(taken.rgba->h, 30);
    EXPECT_TRUE(taken.opaque);
    EXPECT_TRUE(support::near(support::getPixel(taken.rgba.get(), 5, 5), support::kBlue));

    // A file gone before it is decoded fails with a reason, not a crash.
    auto missing = decoder.submitFile(dir.file("gone.png"), 4096);
    DecodedPicture none = decoder.take(missing);
    EXPECT_FALSE(none.rgba);
    EXPECT_FALSE(none.error.empty());
    decoder.setHoldTime(3000ms);
}

}  // namespace
}  // namespace platform
