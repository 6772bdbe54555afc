#pragma once
// Poison and cure bubbles, the twins of the plain colours. They match their
// plain colour in a group; when a match (or the same-colour remover) takes
// them, every poison bubble costs 3 shots and every cure bubble gives 3 back.
// A twin that only falls changes nothing.

#include <optional>
#include <string>

class BoardHost;

namespace PoisonousBubble {

inline constexpr int DECREASE_COUNT = 3;

// Builds the map between each plain colour and its poison twin, position by
// position of the configuration lists "NormalBubble" and "PoisonousBubble".
void initMap();
// The twin of a plain or poison picture; nothing for any other picture.
std::optional<std::string> getMapPoison(const std::string& nColor);
bool isMapPoison(const std::string& nColor, const std::string& pColor);
// The shot change of one shot: (poison - cure) x 3 shots fewer, unless the
// level is over or complete.
void resetBulletCount(int poisonCount, int cureCount, BoardHost& host);

}  // namespace PoisonousBubble
