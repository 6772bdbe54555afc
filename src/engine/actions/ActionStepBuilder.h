#pragma once
// Turns one step record of an action sequence into one timed action of the
// platform. Each kind has one fixed type text (below); the step's keys are
// those of the action data format. Move-by amounts are design units (times
// MinScale); move-to and place positions are points, taken as they are;
// scale-to factors multiply the node's layout scale.
//
// Besides the keys of its kind, a step with a duration may name an easing
// curve in "Ease" ("BackOut", "SineInOut", ...; rate curves "In", "Out",
// "InOut" and the elastic ones take "EaseRate"). A move-in with
// "UseBounceOut" true always eases out with a bounce.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Action.h"
#include "platform/EaseActions.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

namespace ActionStepBuilder {

inline constexpr const char* kRotateTo = "RotateTo";
inline constexpr const char* kRotateBy = "RotateBy";
inline constexpr const char* kMoveTo = "MoveTo";
inline constexpr const char* kMoveBy = "MoveBy";
inline constexpr const char* kScaleTo = "ScaleTo";
inline constexpr const char* kScaleBy = "ScaleBy";
inline constexpr const char* kFadeIn = "FadeIn";
inline constexpr const char* kFadeOut = "FadeOut";
inline constexpr const char* kFadeTo = "FadeTo";
inline constexpr const char* kDelayTime = "DelayTime";
inline constexpr const char* kTintTo = "TintTo";
inline constexpr const char* kTintBy = "TintBy";
inline constexpr const char* kFlipX = "FlipX";
inline constexpr const char* kFlipY = "FlipY";  // also the key of its flag
inline constexpr const char* kPlace = "Place";
inline constexpr const char* kShow = "Show";
inline constexpr const char* kHide = "Hide";
inline constexpr const char* kToggleVisibility = "ToggleVisibility";
inline constexpr const char* kRemoveSelf = "RemoveSelf";
inline constexpr const char* kMoveIn = "MoveIn";
inline constexpr const char* kMoveOut = "MoveOut";

// The action for one step record played on `node`, or null when the record
// is of no known kind or lacks a value its kind needs (logged; `where` names
// the sequence in the line). Building a move-in puts
// the node at the move's start at once.
platform::FiniteTimeAction::Ptr build(platform::Node& node, const nlohmann::json& step,
                                      const std::string& where);

// Where the layout placed the node (`posX`, `posY`), each axis falling back to
// the node's position when the layout left it unplaced.
platform::Vec2 homeOf(platform::Node& node);
// `home` moved off the window on one axis: "up" just above the top edge,
// "down" just below the bottom edge, "left" and "right" beside the sides;
// any other direction gives `home`. The node's shown size (content size times
// scale) and anchor decide how far; a node placed by its lower-left corner
// (a layer) counts as anchored there.
platform::Vec2 offScreenPoint(const platform::Node& node, const std::string& direction,
                              const platform::Vec2& home);

// The curve an "Ease" text names; nothing for an unknown text.
std::optional<platform::EaseKind> easeKindOf(const std::string& name);

}  // namespace ActionStepBuilder
