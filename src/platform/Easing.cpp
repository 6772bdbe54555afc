/*
 * Maps progress to eased progress with pure functions that keep no state, so they can be called in
 * any order. Each returns t itself at exactly 0 and 1 and uses its formula only in between;
 * callers keep t in that range and rates and periods above zero. Apart from the sine one, the
 * in-out forms double t and join two half-height curves.
 */
#include "platform/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::easing {

namespace {

constexpr double kPi = std::numbers::pi;

// Every curve passes exactly through both ends, so eased actions finish on
// their end value.
bool atEnd(double t) {
    return t == 0 || t == 1;
}

}  // namespace

double in(double t, double rate) {
    return atEnd(t) ? t : std::pow(t, rate);
}

double out(double t, double rate) {
    return atEnd(t) ? t : std::pow(t, 1 / rate);
}

double inOut(double t, double rate) {
    if (atEnd(t)) {
        return t;
    }
    t *= 2;
    if (t < 1) {
        return 0.5 * std::pow(t, rate);
    }
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
    return 1.0 - 0.5 * std::pow(2 - t, rate);
}

double sineIn(double t) {
    return atEnd(t) ? t : 1 - std::cos(t * kPi / 2);
}

double sineOut(double t) {
    return atEnd(t) ? t : std::sin(t * kPi / 2);
}

double sineInOut(double t) {
    return atEnd(t) ? t : -0.5 * (std::cos(kPi * t) - 1);
}

// Without the end check the curve would start at 2^-10, about 0.001, instead of 0.
double exponentialIn(double t) {
    return atEnd(t) ? t : std::pow(2, 10 * (t - 1));
}

double exponentialOut(double t) {
    return atEnd(t) ? t : 1 - std::pow(2, -10 * t);
}

double exponentialInOut(double t) {
    if (atEnd(t)) {
        return t;
    }
    t *= 2;
    if (t < 1) {
        return 0.5 * std::pow(2, 10 * (t - 1));
    }
    return 0.5 * (2 - std::pow(2, -10 * (t - 1)));
}

double backIn(double t) {
    const double s = kBackOvershoot;
    return atEnd(t) ? t : t * t * ((s + 1) * t - s);
}

double backOut(double t) {
    if (atEnd(t)) {
        return t;
    }
    const double s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

double backInOut(double t) {
    if (atEnd(t)) {
        return t;
    }
    // The larger overshoot makes up for the halving below: t = 0.25 still dips to about -0.1.
    const double s = kBackOvershoot * 1.525;
    t *= 2;
    if (t < 1) {
        return 0.5 * (t * t * ((s + 1) * t - s));
    }
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

double elasticIn(double t, double period) {
    if (atEnd(t)) {
        return t;
    }
    const double s = period / 4;
    t -= 1;
    return -std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

double elasticOut(double t, double period) {
    if (atEnd(t)) {
        return t;
    }
    const double s = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

double elasticInOut(double t, double period) {
    if (atEnd(t)) {
        return t;
    }
    const double s = period / 4;
    t = t * 2 - 1;
    if (t < 0) {
        return -0.5 * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    }
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5 + 1;
}

double bounceOut(double t) {
    if (atEnd(t)) {
        return t;
    }
    // This is 2.75 squared, so the first parabola reaches 1 at t = 1/2.75. The later ones meet it
    // at 1 too; t = 0.5 falls in the second and gives 0.015625 + 0.75 = 0.765625.
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) {
        return k * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double bounceIn(double t) {
    return atEnd(t) ? t : 1 - bounceOut(1 - t);
}

double bounceInOut(double t) {
    if (atEnd(t)) {
        return t;
    }
    // Each half is a full bounce at half height: t = 0.25 gives (1 - 0.765625) * 0.5, about 0.117.
    if (t < 0.5) {
        return (1 - bounceOut(1 - t * 2)) * 0.5;
    }
    return bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

}  // namespace platform::easing
