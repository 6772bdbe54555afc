#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "engine/core/DataDecoder.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Points the search paths at a temporary data root for the test's duration.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = platform::FileUtils::getInstance();
        savedRoot_ = files.getDataRoot();
        savedPaths_ = files.getSearchPaths();
        files.setDataRoot(dir.path());
        files.setSearchPaths({""});
    }
    void TearDown() override {
        auto& files = platform::FileUtils::getInstance();
        files.setDataRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
    }

    TempDir dir;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(DataFilesTest, LazyInitJsonReadsOnceAndKeepsTheContent) {
    dir.write("levels.json", R"({"count": 3})");
    DataModule module;
    Common::lazyInitJson(module, "levels.json");
    ASSERT_TRUE(module.isLoad);
    ASSERT_TRUE(module.content);
    EXPECT_EQ((*module.content)["count"], 3);

    // A second call does not read again: a changed file is not seen.
    dir.write("levels.json", R"({"count": 9})");
    Common::lazyInitJson(module, "levels.json");
    EXPECT_EQ((*module.content)["count"], 3);
}

TEST_F(DataFilesTest, MissingOrBrokenFilesReadAsAbsentAndAreNotRetried) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
    };
    const Case cases[] = {
        {"missing.json", nullptr},
        {"truncated.json", R"({"a": [1, 2)"},
        {"empty.json", ""},
        {"deep.json", nullptr},  // filled below: nested past the depth cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "deep.json") {
            dir.write(c.name, std::string(DataDecoder::kMaxDepth + 1, '[') +
                                  std::string(DataDecoder::kMaxDepth + 1, ']'));
        } else if (c.content != nullptr) {
            dir.write(c.name, c.content);
        }
        DataModule module;
        Common::lazyInitJson(module, c.name);
        EXPECT_TRUE(module.isLoad);
        EXPECT_FALSE(module.content);

        // Mending the file afterwards changes nothing: the load is not retried.
        dir.write(c.name, R"({"ok": true})");
        Common::lazyInitJson(module, c.name);
        EXPECT_FALSE(module.content);
    }
}

TEST_F(DataFilesTest, LazyInitJsonFromPathIgnoresTheSearchPaths) {
    TempDir other;
    const std::string path = other.write("setup.json", R"({"k": 1})");
    dir.write("setup.json", R"({"k": 2})");
    DataModule module;
    Common::lazyInitJsonFromPath(module, path);
    ASSERT_TRUE(module.content);
    EXPECT_EQ((*module.content)["k"], 1);
}

TEST_F(DataFilesTest, LoadSceneFileDecodesByExtension) {
    const json layout = {{"id", 1}, {"children", json::array({{{"id", 2}}})}};
    dir.write("scene/Start.json", layout.dump());
    const auto packed = json::to_msgpack(layout);
    dir.write("scene/Start.mp", std::string(packed.begin(), packed.end()));
    dir.write("scene/Upper.JSON", layout.dump());
    dir.write("scene/Start.xml", layout.dump());
    dir.write("scene/Broken.json", "{\"id\": ");
    dir.write("scene/Broken.mp", "\xdc\xff\xff");  // array16 with far fewer elements
    platform::FileUtils::getInstance().setSearchPaths({"scene"});

    EXPECT_EQ(Common::loadSceneFile("Start.json"), layout);
    EXPECT_EQ(Common::loadSceneFile("Start.mp"), layout);
    EXPECT_EQ(Common::loadSceneFile("Upper.JSON"), layout);
    EXPECT_FALSE(Common::loadSceneFile("Start.xml"));
    EXPECT_FALSE(Common::loadSceneFile("Broken.json"));
    EXPECT_FALSE(Common::loadSceneFile("Broken.mp"));
    EXPECT_FALSE(Common::loadSceneFile("Nothing.json"));
}

TEST(DataDecoderTest, NestingUpToTheCapDecodesAndDeeperIsRefused) {
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(DataDecoder::decodeJson(nested(DataDecoder::kMaxDepth), "ok"));
    EXPECT_FALSE(DataDecoder::decodeJson(nested(DataDecoder::kMaxDepth + 1), "deep"));
    // A very deep MessagePack tree: 0x91 is an array holding one element.
    std::string deepPack(100000, '\x91');
    deepPack += '\xc0';
    EXPECT_FALSE(DataDecoder::decodeMsgpack(deepPack, "deep.mp"));
}

// MessagePack texts are raw bytes: a value or key that is not UTF-8 is
// refused, since every later dump of it (a log line, a saved copy) would
// throw. Well-formed texts of every length class still decode.
TEST(DataDecoderTest, MessagePackTextsMustBeUtf8) {
    const auto map = [](const std::string& key, const std::string& value) {
        // fixmap of one entry, fixstr key, fixstr value
        return std::string("\x81") + char(0xA0 | key.size()) + key + char(0xA0 | value.size()) +
               value;
    };
    EXPECT_TRUE(
        DataDecoder::decodeMsgpack(map("k", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88"), "ok"));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"lone continuation byte", map("k", "\xac")},
        {"cut-off sequence", map("k", "ab\xe2\x82")},
        {"overlong slash", map("k", "\xc0\xaf")},
        {"surrogate", map("k", "\xed\xa0\x80")},
        {"past U+10FFFF", map("k", "\xf4\x90\x80\x80")},
        {"bad key", map("\xff", "v")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DataDecoder::decodeMsgpack(c.bytes, c.name)) << c.name;
    }
}

TEST_F(DataFilesTest, FileHelpers) {
    const std::string path = dir.file("out.txt");
    EXPECT_FALSE(Common::isFileExists(path));
    ASSERT_TRUE(Common::writeFile(path, std::string("a\0b", 3)));
    EXPECT_TRUE(Common::isFileExists(path));
    EXPECT_FALSE(Common::isFileExists(dir.path()));  // a directory is not a file
    ASSERT_TRUE(Common::writeFile(path, "cd", "ab"));
    EXPECT_EQ(Common::readFile(path), std::string("a\0bcd", 5));
    ASSERT_TRUE(Common::writeFile(path, "new"));
    EXPECT_EQ(Common::readFile(path), "new");
    // Relative names go through the search paths.
    EXPECT_EQ(Common::readFile("out.txt"), "new");
    EXPECT_EQ(Common::getFileSize("out.txt"), 3u);
    EXPECT_FALSE(Common::readFile("none.txt"));
    EXPECT_FALSE(Common::getFileSize("none.txt"));

    // Renaming replaces a file at the new name.
    const std::string other = dir.write("other.txt", "old content");
    ASSERT_TRUE(Common::renameFile(path, other));
    EXPECT_FALSE(Common::isFileExists(path));
    EXPECT_EQ(Common::readFile(other), "new");

    EXPECT_FALSE(Common::writeFile(dir.file("no/such/dir/file.txt"), "x"));
}

TEST_F(DataFilesTest, ScandirListsMatchingNamesWithHiddenOnes) {
    dir.write("a.json", "");
    dir.write(".hidden.json", "");
    dir.write("b.txt", "");
    EXPECT_EQ(Common::scandir(dir.path(), ".json"),
              (std::vector<std::string>{".hidden.json", "a.json"}));
    EXPECT_TRUE(Common::scandir(dir.file("none"), "").empty());
}

TEST(FileTypeTest, LowerCasedTextAfterTheLastDot) {
    EXPECT_EQ(Common::getFileType("level_3.MP"), "mp");
    EXPECT_EQ(Common::getFileType("setup"), "setup");
    EXPECT_EQ(Common::getFileType("a.b.Json"), "json");
    EXPECT_EQ(Common::getFileType("trailing."), "");
}

}  // namespace
