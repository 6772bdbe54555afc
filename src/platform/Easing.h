#pragma once
// Easing curves: functions of progress t in [0, 1] that are 0 at 0 and exactly
// 1 at 1. Back and elastic curves overshoot in between.

namespace platform::easing {

inline constexpr double kBackOvershoot = 1.70158;
inline constexpr double kElasticPeriod = 0.3;

double in(double t, double rate);     // t^rate
double out(double t, double rate);    // t^(1/rate)
double inOut(double t, double rate);  // in for the first half, out for the second
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
double exponentialInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t, double period = kElasticPeriod);
double elasticOut(double t, double period = kElasticPeriod);
double elasticInOut(double t, double period = kElasticPeriod);
// The classic bounce of four parabolic segments.
double bounceOut(double t);
double bounceIn(double t);
double bounceInOut(double t);

}  // namespace platform::easing
