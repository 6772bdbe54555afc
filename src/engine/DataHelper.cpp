#include "engine/DataHelper.h"

namespace DataHelper {

std::optional<std::string> getSearchPath() {
    // No package can have been remembered before the saved data exists.
    return std::nullopt;
}

}  // namespace DataHelper
