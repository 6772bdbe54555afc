#pragma once
// The line each completed level appends to "./levelrecord.txt" on builds
// other than Android (the level designers' record of plays).

#include <string>

namespace LevelRecord {

inline constexpr const char* kFileName = "./levelrecord.txt";

struct Entry {
    int level = 0;
    int bubbleCount = 0;
    int remainBullet = 0;
    int star = 0;
    long long score = 0;
};

// "level:1, bubble count:40,remain bullet:3,star:2,score:900, totoal score:900\n"
std::string line(const Entry& e);
// Appends the line to `file` (created when missing); false (logged) when the
// file cannot be written.
bool append(const Entry& e, const std::string& file = kFileName);

}  // namespace LevelRecord
