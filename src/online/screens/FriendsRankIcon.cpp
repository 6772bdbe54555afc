/*
 * Answers each create call with null, so callers must check the pointer.
 */
#include "online/screens/FriendsRankIcon.h"

std::shared_ptr<FriendsRankIcon> FriendsRankIcon::create() {
    return nullptr;
}
