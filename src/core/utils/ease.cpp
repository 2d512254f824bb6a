/** @file ease.cpp Easing curves. */
#include "core/utils/ease.h"

#include <cmath>

namespace Utils::Ease {
namespace {
// Each curve is a stateless formula that turns progress t into eased progress, starting at about 0
// and ending at about 1. In forms start slowly, Out forms mirror them, and InOut forms run a
// half-size In up to t = 0.5 and a half-size Out after it. Nothing clamps t, so callers keep it in
// [0, 1]; the Circ curves, for one, take the root of a negative number beyond it.
constexpr float HALFPI = 1.570795f;
constexpr float PI = 3.14159f;
// Sets how far the Back curves overshoot: BackIn dips to about -0.1 near t = 0.42 before it rises.
constexpr float s = 1.70158f;
float Pow2(float e) { return std::pow(2.0f, e); }
}  // namespace

float QuadIn(float t) { return t * t; }
float QuadOut(float t) { return -t * (t - 2); }
float QuadInOut(float t) { return t <= 0.5f ? 2 * t * t : 1 - 2 * (t - 1) * (t - 1); }
float CubeIn(float t) { return t * t * t; }
float CubeOut(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }
float CubeInOut(float t) { return t <= 0.5f ? 4 * t * t * t : 4 * (t - 1) * (t - 1) * (t - 1) + 1; }
float QuartIn(float t) { return t * t * t * t; }
// The base t - 1 is negative for t below 1, which std::pow accepts only because the exponent is a
// whole number.
float QuartOut(float t) { return 1 - std::pow(t - 1, 4.0f); }
float QuartInOut(float t) { return t <= 0.5f ? 8 * t * t * t * t : 1 - std::pow(2 * t - 2, 4.0f) / 2; }
float QuintIn(float t) { return std::pow(t, 5.0f); }
float QuintOut(float t) { return std::pow(t - 1, 5.0f) + 1; }
float QuintInOut(float t) {
    const float u = 2 * t;
    return u < 1 ? std::pow(u, 5.0f) / 2 : (std::pow(u - 2, 5.0f) + 2) / 2;
}
float SineIn(float t) { return 1 - std::cos(t * HALFPI); }
float SineOut(float t) { return std::sin(t * HALFPI); }
float SineInOut(float t) { return 0.5f - std::cos(t * PI) / 2; }
float CircIn(float t) { return 1 - std::sqrt(1 - t * t); }
float CircOut(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float CircInOut(float t) {
    return t <= 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
}
// Does not start exactly at 0: t = 0 gives 2^-10, about 0.001. ExpoOut likewise ends at about
// 0.999.
float ExpoIn(float t) { return Pow2(10 * (t - 1)); }
float ExpoOut(float t) { return 1 - Pow2(-10 * t); }
float ExpoInOut(float t) {
    const float u = 2 * t - 1;
    return t < 0.5f ? Pow2(10 * u) / 2 : (2 - Pow2(-10 * u)) / 2;
}
float BackIn(float t) { return t * t * ((s + 1) * t - s); }
float BackOut(float t) {
    const float u = t - 1;
    return 1 + u * u * ((s + 1) * u + s);
}
float BackInOut(float t) {
    const float u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    const float v = u - 2;
    return 1 + v * v * ((s + 1) * v + s) / 2;
}
// Thirteen quarter turns put the sine at 1 when t = 1, so the curve lands on 1 while the power of
// two damps the earlier swings.
float ElasticIn(float t) { return std::sin(13 * HALFPI * t) * Pow2(10 * (t - 1)); }
float ElasticOut(float t) { return std::sin(-13 * HALFPI * (t + 1)) * Pow2(-10 * t) + 1; }
float ElasticInOut(float t) {
    const float u = 2 * t - 1;
    return t < 0.5f ? std::sin(13 * HALFPI * 2 * t) * Pow2(10 * u) / 2
                    : (std::sin(-13 * HALFPI * (u + 1)) * Pow2(-10 * u) + 2) / 2;
}
// Four parabolas of equal steepness. Each later branch shifts t to the middle of its arc, so the
// added constant is that arc's lowest value: t = 0.5 becomes about -0.045 and yields 0.7656.
float BounceOut(float t) {
    if (t < 0.36363637f) return 7.5625f * t * t;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 0.90909094f) {
        t -= 0.8181818f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return 7.5625f * t * t + 0.984375f;
}
float BounceIn(float t) { return 1 - BounceOut(1 - t); }
float BounceInOut(float t) { return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : BounceOut(2 * t - 1) / 2 + 0.5f; }

}  // namespace Utils::Ease
