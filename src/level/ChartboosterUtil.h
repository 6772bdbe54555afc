#pragma once
// The booster catalogue "chartbooster.json", in the least form the dialogs
// need: the list of pre-level boosters ("dialogbooster") with the layout
// nodes that place their buttons. The catalogue's other readers come with
// the tool bar. Without the file the list is empty (logged once).

#include <string>
#include <vector>

namespace ChartboosterUtil {

struct DialogBooster {
    std::string name;
    std::string playdialogholder;
    std::string overdialogholder;
};

// The "dialogbooster" list in file order; entries without a name are skipped.
std::vector<DialogBooster> getBoosterInDialog();
// The booster's "icon" picture, or empty.
std::string getChartboosterIcon(const std::string& name);

}  // namespace ChartboosterUtil
