#pragma once
// Advertising decisions, driven by the strategy server's configuration.

namespace AdUtil {

// Asks the strategy server for the advertising configuration.
void requestConfiguration();

}  // namespace AdUtil
