// The whole game, run as a process the way CI and a player start it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The arguments go to the shell as they stand, so a path with a space would split in two.
int runGame(const std::string& args) {
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + HEXPOP_BINARY +
                      " " + args + " > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // system() gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameRun, HeadlessSixtyFramesExitCleanly) {
    auto dir = std::filesystem::temp_directory_path() / "hexpop-gamerun";
    std::filesystem::create_directories(dir);
    auto shot = dir / "shot.png";
    // The directory's name is fixed, so a picture left by an earlier run could satisfy the check
    // below.
    std::filesystem::remove(shot);
    EXPECT_EQ(runGame("--headless --frames 60 --fixed-step --writable-dir " + (dir / "w").string() +
                      " --screenshot " + shot.string()),
              0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove_all(dir);
}

TEST(GameRun, ABadOptionIsRefused) {
    // --frames comes without its number.
    EXPECT_EQ(runGame("--frames"), 2);
}

}  // namespace
