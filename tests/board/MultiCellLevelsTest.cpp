/*
 * Reads levels 11 to 16 in order and checks that each multi-cell or clearing bubble first turns up
 * in the level planned for it. lessonOf names what an entry teaches, the loop notes the first
 * level for each name, and the table is compared once all six levels are read. On the way, each
 * level's goals are held against the honey and task entries it contains, and its multi-cell
 * bubbles are counted on a loaded board.
 */
#include <gtest/gtest.h>

#include <map>

#include "BoardFixture.h"
#include "board/BubbleSizeMap.h"

namespace boardtest {
namespace {

class MultiCellLevelsTest : public BoardFixture {};

// What a level entry teaches: the multi-cell kinds by size, the clearers by kind.
std::string lessonOf(const LevelBubble& b) {
    const std::string size = b.sizeClass == BUBBLESIZE_BIG ? " big" : " middle";
    // A search from position 0 can match only at the front, so this is a prefix test. Only this
    // branch uses the size, so ice and task bubbles count as one lesson in both sizes.
    if (b.color.rfind("common", 0) == 0) {
        return "colour-changing" + size;
    }
    if (b.color.rfind("ice", 0) == 0) {
        return "ice";
    }
    if (b.color.rfind("task", 0) == 0) {
        return "task";
    }
    switch (BubbleKinds::classify(b.color)) {
        case BubbleKind::Bomb:
            return "bomb";
        case BubbleKind::Lightning:
            return "lightning";
        default:
            return "";
    }
}

TEST_F(MultiCellLevelsTest, EachKindIsIntroducedInTeachingOrderAndEveryGoalCanBeMet) {
    const std::map<std::string, int> firstLevel = {
        {"colour-changing middle", 11},
        {"colour-changing big", 12},
        {"ice", 13},
        {"task", 14},
        {"bomb", 15},
        {"lightning", 15},
    };
    std::map<std::string, int> seen;
    for (int n = 11; n <= 16; ++n) {
        SCOPED_TRACE(n);
        std::optional<Level> level = levelFromSource(n);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->skippedEntries, 0u);
        int honey = 0, tasks = 0, multiCells = 0;
        for (const LevelBubble& b : level->bubbles) {
            std::string lesson = lessonOf(b);
            if (!lesson.empty()) {
                // emplace leaves an existing entry alone and n only rises, so the number kept is
                // that of the first level with the lesson.
                seen.emplace(lesson, n);
            }
            honey += BubbleKinds::classify(b.color) == BubbleKind::Honey ? 1 : 0;
            tasks += lesson == "task" ? 1 : 0;
            multiCells += b.sizeClass != 0 ? 1 : 0;
        }
        EXPECT_GT(level->honeycount + level->bigHoneyCount, 0);
        EXPECT_LE(level->honeycount, honey);
        EXPECT_LE(level->bigHoneyCount, tasks);
        // On the board every multi-cell bubble stands with all its cells.
        board->loadLevelData(*level);
        EXPECT_EQ(static_cast<int>(board->bigBubbleInGame.size()), multiCells);
        for (const auto& big : board->bigBubbleInGame) {
            EXPECT_EQ(big->samllBubbles.size(), big->size == BUBBLESIZE_BIG ? 7u : 3u);
            for (const auto& cell : big->samllBubbles) {
                EXPECT_EQ(cell->getParent(), &board->batch());
            }
        }
    }
    for (const auto& [lesson, n] : firstLevel) {
        // This must come first, since seen[lesson] would insert a 0 for a lesson that never
        // appeared.
        ASSERT_TRUE(seen.contains(lesson)) << lesson;
        EXPECT_EQ(seen[lesson], n) << lesson;
    }
}

}  // namespace
}  // namespace boardtest
