// The sound file names agree with what the synthesiser writes into the data root.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound/Resource.h"

namespace {

TEST(SoundResourceTest, EveryNamedFileIsInTheBuiltDataRoot) {
    std::vector<std::string> files = {
        Resource::MUSIC_HALL,     Resource::MUSIC_GAME,  Resource::SOUND_COLLISION,
        Resource::SOUND_HIT,      Resource::SOUND_READY, Resource::SOUND_PLAY,
        Resource::SOUND_GETCOIN,  Resource::SOUND_STAR,  Resource::SOUND_PANELIN,
        Resource::SOUND_PANELOUT, Resource::SOUND_WIN,   Resource::SOUND_LOSE};
    // SOUND_REMOVE is a list, unlike the twelve single names above, so its entries are appended.
    files.insert(files.end(), Resource::SOUND_REMOVE.begin(), Resource::SOUND_REMOVE.end());
    // Twelve names and one SOUND_REMOVE entry make 13; a longer list needs a new count here.
    ASSERT_EQ(files.size(), 13u);
    const std::filesystem::path music = std::filesystem::path(HEXPOP_DATA_ROOT) / "music";
    for (const std::string& file : files) {
        // EXPECT lets the loop go on, so one run names every missing file.
        EXPECT_TRUE(std::filesystem::is_regular_file(music / file)) << file;
    }
}

}  // namespace
