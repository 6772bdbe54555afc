#pragma once
// The social side's error codes and the names of the desktop simulation's
// events. Only the log-in, invite and mail events are ever posted; the other
// names are kept for callers.

namespace SocialConst {

// The failure reason of a simulated log-in when the test file gives none.
inline constexpr int ERROR_NETWORKTIMEOUT = 1;
// Defined for callers; nothing produces it.
inline constexpr int ERROR_NETWORKLOSE = 2;

inline constexpr const char* TEST_EVENT_EXECUTELOGIN = "TEST_EVENT_EXECUTELOGIN";
inline constexpr const char* TEST_EVENT_EXECUTELOGOUT = "TEST_EVENT_EXECUTELOGOUT";
inline constexpr const char* TEST_EVENT_EXECUTEGETFRIENDS = "TEST_EVENT_EXECUTEGETFRIENDS";
inline constexpr const char* TEST_EVENT_EXECUTEPUTFRIENDS = "TEST_EVENT_EXECUTEPUTFRIENDS";
inline constexpr const char* TEST_EVENT_EXECUTEGETPLAYERMAXLEVEL =
    "TEST_EVENT_EXECUTEGETPLAYERMAXLEVEL";
inline constexpr const char* TEST_EVENT_EXECUTEGETRANK = "TEST_EVENT_EXECUTEGETRANK";
inline constexpr const char* TEST_EVENT_EXECUTEGETINVITE = "TEST_EVENT_EXECUTEGETINVITE";
inline constexpr const char* TEST_EVENT_EXECUTEGETMAIL = "TEST_EVENT_EXECUTEGETMAIL";

}  // namespace SocialConst
