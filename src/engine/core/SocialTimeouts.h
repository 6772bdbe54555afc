#pragma once
// The time-out and network-type arguments that the map, the start screen and
// the social glue hand to the social facade (which ignores all but the
// log-in's). Shared here because those screens and the glue sit in layers
// that cannot include each other.

// The time-out of the social information requests, in seconds.
inline constexpr int TIME_FOR_GETINFO = 30;
// The social network's type (Facebook).
inline constexpr int SCOIAL_TYPE = 1;
// The time-out of the log-out, in seconds.
inline constexpr int TIME_FOR_LOGOUT = 5;
