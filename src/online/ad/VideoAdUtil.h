#pragma once
// Rewarded video advertisements with a success and a failure callback. The
// Android side plays the video and reports back through the globals
// androidPlayVideoAdSuccess (watched) and androidPlayVideoAdFailed (none
// could be shown); elsewhere a play succeeds at once. The callbacks stay
// registered after they ran: a caller that wants one reaction clears them.
// No screen uses it yet.

#include <functional>

namespace VideoAdUtil {

using Callback = std::function<void()>;

// Each replaces the one registered before.
void registerSuccessCallback(Callback cb);
void registerFailCallback(Callback cb);
void unregisterAllCallback();

// On Android the Java side's answer: whether a video was started (false when
// the call failed). Elsewhere the success callback runs before it returns true.
bool play();

// The Java side's reports; each runs its callback if one is registered.
void androidPlayVideoAdSuccess();
void androidPlayVideoAdFailed();

}  // namespace VideoAdUtil
