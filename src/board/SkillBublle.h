#pragma once
// The skill bullet, loaded when the skill bar is full: where it lands it
// clears its row and the two half-shifted rows beside it, marked by the
// clearers' rule.

#include <vector>

#include "platform/Geometry.h"

class Bubble;
class BubbleMatrix;

namespace SkillBublle {

// The lander is the skill bullet: its three rows are cleared, the lander is
// used up and what no longer hangs drops.
void skillBulletRemoveRow(Bubble& centerBubble, BubbleMatrix& matrix, platform::Vec2 point);
// The bubble's own row (as the lightning's), then the rows above and below:
// leftwards from half a cell left, rightwards from half a cell right, the
// bubble above before the one below at every step.
std::vector<Bubble*> getRowContainer(const Bubble& curBubble, BubbleMatrix& matrix);
std::vector<Bubble*> getRowContainer(platform::Vec2 cell, BubbleMatrix& matrix);
// The marking rule over the list, then the same-colour marking from the
// landing point with the bullet's picture, a fresh set and the drop.
void removeRowDownBubbles(const std::vector<Bubble*>& removeContainer, BubbleMatrix& matrix,
                          Bubble* lightBubble, platform::Vec2 point, const Bubble& bullet);
// Skill bubbles among the lander's neighbours (they occur only as the bullet,
// so the landing does not ask): the three rows of the last one are marked.
bool removeRow(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles, BubbleMatrix& matrix,
               platform::Vec2 point, Bubble& bullet);
bool isHasBubble(const std::vector<Bubble*>& removeContainer, const Bubble* tempB);
void init();

}  // namespace SkillBublle
