#pragma once
// Advertising decisions: a full-screen text interstitial when a level is
// started from the world map, the level scene's banner, and an interstitial
// when the player leaves from the start scene. The strategy server's
// configuration ("/getadconf") says which may show, from which level on and
// how often; until a reply arrives, and for every key it leaves out, the
// defaults hold. The advertisements themselves are shown by the Android side;
// elsewhere only the log lines appear. The rules are AdDecisions'; this
// module keeps the live set and sends its request as a url-encoded form.

#include <functional>
#include <string>

#include "online/ad/AdDecisions.h"

namespace AdUtil {

using SceneRecord = AdDecisions::SceneRecord;
using State = AdDecisions::State;

// The present configuration and per-scene times.
const State& state();

// Asks the strategy server for the configuration, at most once a minute and
// only with a network connection.
void requestConfiguration();
// Shows a full-screen advertisement for `scenename` when allowed, its gate
// level is unlocked and more than the interval has passed for that scene.
void showFullScreenAD(const std::string& scenename);
// Shows the banner when `show`, the banner is allowed and its gate level is
// unlocked; hides it otherwise.
void showBannerAD(bool show);
// The exit advertisement of the start scene, when allowed.
void showExitAd();
// The banner's height in points, or 0 when no banner shows.
double getADHeight();

// Applies a configuration reply's body; false (logged) when it is not a JSON
// object. Members of the wrong type are skipped with a log line.
bool applyConfiguration(const std::string& body);

// Tests: the defaults again, and the clock that gives "now".
void resetForTesting();
void setClockForTesting(std::function<double()> clock);

}  // namespace AdUtil
