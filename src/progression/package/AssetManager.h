#pragma once
// Level packages from the strategy server ("StracyServer"). At most once a
// minute, and only with a network connection, the server is asked whether a
// package is offered for this install ("/getlevelstracy"). An offered package
// is downloaded, checked against its digest, unpacked into the writable
// directory's sub-directory named after the digest, remembered
// ("searchpath") and put at the head of the search paths, so its files win
// over the shipped ones of the same name; then the server is told
// ("/levelupdatecomplete"). A withdrawn package leaves the search paths and
// is forgotten; its files stay on disk. The map scene asks at every entry.
//
// Nothing is shown to the player. A failure at any step is logged and
// changes nothing: no remembered directory, no completion sent.

#include <cstdint>
#include <functional>

namespace AssetManager {

// Starts one exchange unless the network is down, less than a minute passed
// since the last one started, or one is still running. Returns at once; the
// replies are handled on the main thread.
void GetLevelFromServer();

// When the last exchange started, in seconds; 0 before the first.
double lastRequestTime();
// Whether an exchange waits for its reply or its download.
bool isBusy();

// Tests: back to the state at start (replies to earlier requests are
// dropped), and the clock that gives "now".
void resetForTesting();
void setClockForTesting(std::function<double()> clock);
// Tests: a smaller cap on the package file than PackageFiles::kMaxPackageBytes
// (back to it on reset).
void setMaxPackageBytesForTesting(uint64_t bytes);

}  // namespace AssetManager
