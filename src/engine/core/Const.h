#pragma once
// Named anchor points and colours shared by the screens.

#include "platform/Geometry.h"

namespace Const {

inline constexpr platform::Vec2 AP_CENTER{0.5, 0.5};
inline constexpr platform::Color4B BACKGROUND_COLOR{10, 10, 10, 255};

}  // namespace Const
