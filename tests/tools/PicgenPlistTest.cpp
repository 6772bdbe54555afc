/*
 * Follows frames from pixels to written text and back. Small pictures with one opaque block are
 * trimmed with opaqueBounds, and the fixture packs the kept sizes and copies the positions into
 * its frames. The plist and the JSON frame list written from those frames are then parsed with
 * independent libraries and compared with the same frames. The trim tests use only the first step
 * and check the offset convention by numbers.
 */
#include "../../tools/picgen/AtlasFrame.h"
#include "../../tools/picgen/FrameListWriter.h"
#include "../../tools/picgen/PlistWriter.h"
#include "../../tools/picgen/Trim.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using picgen::AtlasFrame;

// A premultiplied ARGB32 picture with an opaque block at (x, y, w, h).
std::vector<unsigned char> pictureWithBlock(int pw, int ph, int x, int y, int w, int h) {
    // Zero bytes are fully transparent, so only the block counts as content. The block must lie
    // inside the picture, because the loops index straight into the buffer.
    std::vector<unsigned char> data(static_cast<size_t>(pw * ph * 4), 0);
    // Alpha is the top byte, and no colour channel exceeds it, as premultiplied pixels require.
    const std::uint32_t opaque = 0xff336699u;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            std::memcpy(&data[static_cast<size_t>((j * pw + i) * 4)], &opaque, 4);
    return data;
}

// The frame's position stays at 0,0 until a packer assigns one; its size is that of the kept area,
// not of the source picture. The last argument of opaqueBounds is the row length in bytes.
AtlasFrame trimmedFrame(const std::string& name, int pw, int ph, int x, int y, int w, int h) {
    const auto data = pictureWithBlock(pw, ph, x, y, w, h);
    const picgen::TrimRect keep = picgen::opaqueBounds(data.data(), pw, ph, pw * 4);
    AtlasFrame f;
    f.name = name;
    f.sourceWidth = pw;
    f.sourceHeight = ph;
    f.trimX = keep.x;
    f.trimY = keep.y;
    f.frame = {0, 0, keep.w, keep.h};
    return f;
}

TEST(PicgenTrim, OffsetIsTheKeptCentreRelativeToTheSourceCentreYUp) {
    struct Case {
        int pw, ph, x, y, w, h;
        const char* offset;
    };
    // Doubled, x is 2 * trim + kept width - source width, and y is source height - 2 * trim - kept
    // height. Row one gives 10 + 80 - 100 = -10, so -5, and 60 - 20 - 40 = 0. Row three gives -33
    // and 57, which is why offsets are held in half pixels.
    const Case cases[] = {
        {100, 60, 5, 10, 80, 40, "{-5,0}"},      // the sheet reader's own example
        {128, 128, 0, 0, 128, 128, "{0,0}"},     // nothing to trim
        {64, 64, 10, 0, 11, 7, "{-16.5,28.5}"},  // odd sizes keep half pixels
        {64, 64, 50, 60, 14, 4, "{25,-30}"},     // lower right
    };
    for (const Case& c : cases) {
        const AtlasFrame f = trimmedFrame("p.png", c.pw, c.ph, c.x, c.y, c.w, c.h);
        EXPECT_EQ(f.trimX, c.x);
        EXPECT_EQ(f.trimY, c.y);
        EXPECT_EQ(f.frame.w, c.w);
        EXPECT_EQ(f.frame.h, c.h);
        EXPECT_EQ("{" + picgen::halfToText(f.offsetHalfX()) + "," +
                      picgen::halfToText(f.offsetHalfY()) + "}",
                  c.offset);
    }
}

// With no opaque pixel there are no natural bounds. An empty rectangle would not do, since the
// packer refuses a zero size.
TEST(PicgenTrim, FullyTransparentPictureKeepsOnePixel) {
    std::vector<unsigned char> data(32 * 16 * 4, 0);
    const picgen::TrimRect r = picgen::opaqueBounds(data.data(), 32, 16, 32 * 4);
    EXPECT_EQ(r.w, 1);
    EXPECT_EQ(r.h, 1);
}

struct Rect {
    int x, y, w, h;
};

Rect parseRect(const std::string& s) {
    // The -1 values keep a failed parse from passing as a real position or size.
    Rect r{-1, -1, -1, -1};
    EXPECT_EQ(std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h), 4) << s;
    return r;
}

// The value element that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(const pugi::xml_node& dict, const std::string& key) {
    // pugixml has already decoded the entities in the text, so a key is compared with the raw,
    // unescaped name.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (key == k.text().get())
            return k.next_sibling();
    }
    return {};
}

class PicgenPlist : public ::testing::Test {
protected:
    void SetUp() override {
        // One frame has nothing to trim, one is trimmed on all sides, and one has a name with
        // characters that XML and JSON must escape.
        frames_ = {trimmedFrame("10000000.png", 128, 128, 0, 0, 128, 128),
                   trimmedFrame("btn_green.png", 300, 120, 9, 4, 282, 108),
                   trimmedFrame("a&b<c>\"'.png", 20, 10, 1, 2, 3, 4)};
        std::vector<picgen::PackSize> sizes;
        for (const AtlasFrame& f : frames_)
            sizes.push_back({f.frame.w, f.frame.h});
        const auto packed = picgen::packRects(sizes);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on
        // unplaced frames.
        ASSERT_TRUE(packed.ok);
        // Sizes were pushed in frame order and the packer keeps input order, so index i joins a
        // frame to its place.
        for (size_t i = 0; i < frames_.size(); ++i) {
            frames_[i].frame.x = packed.rects[i].x;
            frames_[i].frame.y = packed.rects[i].y;
        }
        pageW_ = packed.pageWidth;
        pageH_ = packed.pageHeight;
    }

    std::vector<AtlasFrame> frames_;
    int pageW_ = 0, pageH_ = 0;
};

TEST_F(PicgenPlist, ParsesBackWithTheWrittenRects) {
    const std::string text = picgen::writePlist(frames_, "UI1.png", pageW_, pageH_);
    pugi::xml_document doc;
    // An unescaped ampersand or angle bracket in a frame name would already fail here.
    ASSERT_TRUE(doc.load_string(text.c_str())) << text;
    const pugi::xml_node root = doc.child("plist").child("dict");
    ASSERT_TRUE(root);

    const pugi::xml_node frames = valueOf(root, "frames");
    // A null node has an empty name, so this also catches a missing key.
    ASSERT_STREQ(frames.name(), "dict");
    // The lookups below visit only known names; the count is what reveals an extra entry.
    int count = 0;
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key"))
        ++count;
    EXPECT_EQ(count, static_cast<int>(frames_.size()));

    for (const AtlasFrame& f : frames_) {
        SCOPED_TRACE(f.name);
        const pugi::xml_node entry = valueOf(frames, f.name);
        ASSERT_STREQ(entry.name(), "dict");
        const Rect r = parseRect(valueOf(entry, "frame").text().get());
        EXPECT_EQ(r.x, f.frame.x);
        EXPECT_EQ(r.y, f.frame.y);
        EXPECT_EQ(r.w, f.frame.w);
        EXPECT_EQ(r.h, f.frame.h);
        // Plist booleans are empty elements named true or false, so the element name is the value.
        EXPECT_STREQ(valueOf(entry, "rotated").name(), "false");
        const Rect src = parseRect(valueOf(entry, "sourceColorRect").text().get());
        EXPECT_EQ(src.x, f.trimX);
        EXPECT_EQ(src.y, f.trimY);
        EXPECT_EQ(valueOf(entry, "sourceSize").text().get(),
                  "{" + std::to_string(f.sourceWidth) + "," + std::to_string(f.sourceHeight) + "}");
        // For the 300 by 120 frame trimmed at 9,4 to 282 by 108 this is {0,2}: 18 + 282 - 300 = 0,
        // and 120 - 8 - 108 = 4 half pixels.
        EXPECT_EQ(valueOf(entry, "offset").text().get(),
                  "{" + picgen::halfToText(f.offsetHalfX()) + "," +
                      picgen::halfToText(f.offsetHalfY()) + "}");
    }

    const pugi::xml_node meta = valueOf(root, "metadata");
    EXPECT_STREQ(valueOf(meta, "textureFileName").text().get(), "UI1.png");
    EXPECT_EQ(valueOf(meta, "size").text().get(),
              "{" + std::to_string(pageW_) + "," + std::to_string(pageH_) + "}");
    EXPECT_STREQ(valueOf(meta, "format").name(), "integer");
    EXPECT_EQ(valueOf(meta, "format").text().as_int(), 2);
}

TEST_F(PicgenPlist, FrameListHoldsTheBoardsKeys) {
    // Malformed text makes parse throw, which GoogleTest reports as a failure of this test.
    const auto list =
        nlohmann::json::parse(picgen::writeFrameList(frames_, "bubbles.png", pageW_, pageH_));
    ASSERT_TRUE(list["frames"].is_object());
    EXPECT_EQ(list["frames"].size(), frames_.size());
    for (const AtlasFrame& f : frames_) {
        SCOPED_TRACE(f.name);
        // The at call throws for an absent name, so a lost frame cannot slip through as a null
        // value.
        const auto& e = list["frames"].at(f.name);
        EXPECT_EQ(e["frame"]["x"], f.frame.x);
        EXPECT_EQ(e["frame"]["y"], f.frame.y);
        EXPECT_EQ(e["frame"]["w"], f.frame.w);
        EXPECT_EQ(e["frame"]["h"], f.frame.h);
        EXPECT_EQ(e["sourceSize"]["w"], f.sourceWidth);
        EXPECT_EQ(e["sourceSize"]["h"], f.sourceHeight);
        EXPECT_EQ(e["spriteSourceSize"]["x"], f.trimX);
        EXPECT_EQ(e["spriteSourceSize"]["y"], f.trimY);
        EXPECT_EQ(e["rotated"], false);
    }
    EXPECT_EQ(list["meta"]["image"], "bubbles.png");
}

}  // namespace
