#pragma once
// A class the map's modules know by name and nothing ever makes: its create
// builds nothing and returns nothing.

#include <memory>

class FriendsRankIcon {
public:
    static std::shared_ptr<FriendsRankIcon> create();
};
