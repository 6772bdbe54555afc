#pragma once
// The colours bullets are drawn from (`BubblePic`): normally the colours left
// on the board, a colour named once per distinct picture that gives it.

#include <string>
#include <vector>

class BoardHost;

namespace BulletColors {

void setAllColor(std::vector<std::string> colors);
const std::vector<std::string>& allColors();
bool hasColor(const std::string& color);

// The colour of a new bullet. Candidates: every plain colour while a
// colour-cycling multi-cell bubble is on the board or no colour is stored,
// else the stored list. With three or more candidates, a colour that came
// four times in a row is left out once. The draw is recorded on the host.
std::string randomAllColor(BoardHost& host, bool hasChangeColorBubble);

}  // namespace BulletColors
