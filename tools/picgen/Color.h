/*
 * Holds the colour type of the drawing code with its blending, its cairo helpers and a named
 * palette. An Rgb carries no alpha; that is passed separately to setSource and addStop.
 */
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace picgen {

// A colour with components from 0 to 1.
struct Rgb {
    double r = 1, g = 1, b = 1;

    // Takes red in the high byte and blue in the low one: 0xff9a2a gives 255/255, 154/255 and
    // 42/255, about 1, 0.6 and 0.16.
    static constexpr Rgb hex(std::uint32_t v) {
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
};

// Moves each component the share t of the way from a to b, so 0 returns a and 1 returns b. t is
// not clamped, so callers keep it from 0 to 1, also in lighten and darken.
inline Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb lighten(const Rgb& c, double t) {
    return mix(c, Rgb{1, 1, 1}, t);
}
inline Rgb darken(const Rgb& c, double t) {
    return mix(c, Rgb{0, 0, 0}, t);
}

inline void setSource(cairo_t* cr, const Rgb& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}
inline void addStop(cairo_pattern_t* p, double offset, const Rgb& c, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Hue in turns (0 to 1), full saturation and value: used by the rainbow art.
inline Rgb hue(double h) {
    // Drops whole turns, so 1.0 gives the same red as 0, and stretches the rest over six sectors;
    // h must not be negative. For 0.25 this gives 1.5, x is 0.5 and the second branch returns
    // {0.5, 1, 0}, a yellowish green.
    h = (h - static_cast<int>(h)) * 6.0;
    const double x = 1.0 - std::abs(std::fmod(h, 2.0) - 1.0);
    if (h < 1)
        return {1, x, 0};
    if (h < 2)
        return {x, 1, 0};
    if (h < 3)
        return {0, 1, x};
    if (h < 4)
        return {0, x, 1};
    if (h < 5)
        return {x, 0, 1};
    return {1, 0, x};
}

// The warm palette all the art draws from.
namespace palette {
inline constexpr Rgb kCream = Rgb::hex(0xfff4df);
inline constexpr Rgb kPanelTop = Rgb::hex(0xffe9c4);
inline constexpr Rgb kPanelBottom = Rgb::hex(0xf7c98a);
inline constexpr Rgb kPanelBorder = Rgb::hex(0x9a5a2c);
inline constexpr Rgb kPanelInner = Rgb::hex(0xfff8ec);
inline constexpr Rgb kBrown = Rgb::hex(0x6b3a1c);
inline constexpr Rgb kShadow = Rgb::hex(0x3a1e0c);
inline constexpr Rgb kGold = Rgb::hex(0xffc933);
inline constexpr Rgb kGoldDark = Rgb::hex(0xc97a10);
inline constexpr Rgb kGreen = Rgb::hex(0x5cc83a);
inline constexpr Rgb kBlue = Rgb::hex(0x3aa4f0);
inline constexpr Rgb kOrange = Rgb::hex(0xff9a2a);
inline constexpr Rgb kRed = Rgb::hex(0xf0503c);
inline constexpr Rgb kPink = Rgb::hex(0xff6f8e);
inline constexpr Rgb kGrey = Rgb::hex(0xb9aea0);
inline constexpr Rgb kWhite = Rgb{1, 1, 1};
}  // namespace palette

}  // namespace picgen
