#pragma once
// The names of the events the level scene posts to the tutorials. The
// tutorial engine that handles them comes later; until then the posts find
// no handler.

namespace TutorialEngine {

inline constexpr const char* EVENT_STARTPLAY = "StartPlay";
inline constexpr const char* EVENT_SHOOTEND = "ShootEnd";
inline constexpr const char* EVENT_CLICKBUTTON = "ClickButton";
inline constexpr const char* EVENT_DIALOGSHOW = "DialogShow";

}  // namespace TutorialEngine
