/** @file math_utils.cpp Shared maths. */
#include "core/utils/math_utils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/random.h"

namespace Utils::MathUtils {
namespace {
// Stateless helpers, apart from the weighted picks, which draw from the engine's random source.
// Wrap360 is the common first step of the angle clamps, which work in degrees, whereas GetAngle
// returns radians.
constexpr float kPi = 3.14159265358979f;
constexpr float kRadToDeg = 57.29578f;

// Adds or removes whole turns: -90 gives 270 and 725 gives 5. Both tests are strict, so 360 stays
// 360 and is not folded to 0.
float Wrap360(float angle) {
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    return angle;
}
}  // namespace

// Ties go to the even neighbour after scaling: 0.125 with 2 digits becomes 12.5, then 12, then
// 0.12.
double Round(double x, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(x * scale) / scale;  // the default rounding mode is half to even
}

bool RandomBool(int trueWeight, int falseWeight) {
    const int sum = trueWeight + falseWeight;
    if (sum <= 0) return false;
    // The upper bound is exclusive, so weights 3 and 1 draw 0 to 3 and three of the four values
    // give true.
    return engine::Random::Range(0, sum) < trueWeight;
}

int GetIndexByChance(const std::vector<int>& weights) {
    // Negative weights count as 0, and the 64-bit start value keeps the sum from overflowing an
    // int.
    const long long sum = std::accumulate(weights.begin(), weights.end(), 0LL, [](long long a, int w) { return a + std::max(0, w); });
    if (sum <= 0) return 0;
    const long long upper = std::min<long long>(30 * sum, 2147483647LL);
    // While 30 * sum fits in an int, the range is a whole multiple of sum, so the remainder keeps
    // the chances exactly proportional.
    const long long r = engine::Random::Range(0, static_cast<int>(upper)) % sum;
    long long start = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const long long w = std::max(0, weights[i]);
        // Each weight owns a stretch of [0, sum). With {2, 0, 3}, r of 0 or 1 picks index 0 and 2
        // to 4 picks index 2; a zero weight has an empty stretch.
        if (r >= start && r < start + w) return static_cast<int>(i);
        start += w;
    }
    return 0;
}

float ClampAngle(float angle) { return Wrap360(angle); }

// Wrapping comes first, so the bounds must lie in [0, 360] with min <= max. For bounds 0 and 90,
// -10 becomes 350 and ends at 90.
float ClampAngle(float angle, float min, float max) { return std::clamp(Wrap360(angle), min, max); }

float LimitAngle(float angle, float min, float max) {
    min = Wrap360(min + 360);
    max = Wrap360(max + 360);
    if (max >= min) return std::clamp(angle, min, max);
    // The arc crosses 0 here, so the angle is measured upward from max. Limits -30 and 30 become
    // 330 and 30; angle 10 gives d = 340 and the result 370, the same direction one turn on.
    float d = angle - max;
    if (d < 0) d += 360;
    return max + std::clamp(d, min - max, 360.0f);
}

float GetAngleSigned(const engine::Vector3& from, const engine::Vector3& to) {
    const float angle = engine::Vector3::Angle(from, to);
    return engine::Vector3::Cross(from, to).y < 0 ? -angle : angle;
}

float GetAngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& normal) {
    // The lengths of v1 and v2 cancel out, but that of normal does not, so normal must be a unit
    // vector.
    return std::atan2(engine::Vector3::Dot(normal, engine::Vector3::Cross(v1, v2)), engine::Vector3::Dot(v1, v2)) * kRadToDeg;
}

float GetAngle(const engine::Vector3& from, const engine::Vector3& to1, const engine::Vector3& to2) {
    auto planar = [&](const engine::Vector3& to) {
        const engine::Vector3 d = to - from;
        float a = std::atan2(d.z, d.x);
        if (a < 0) a += 2 * kPi;
        return a;
    };
    // Both directions lie within one turn, so a single correction is enough: from 350 to 10
    // degrees the difference of -340 becomes 20.
    float diff = planar(to2) - planar(to1);
    if (diff > kPi) diff -= 2 * kPi;
    if (diff < -kPi) diff += 2 * kPi;
    return diff;
}

float EllipseRadiusAtAngle(float angleDegrees, float a, float b) {
    const float theta = angleDegrees / kRadToDeg;
    const float s = std::sin(theta), c = std::cos(theta);
    // The radius is a at 0 degrees and b at 90: a = 4, b = 2 give 8 / 2 = 4 and 8 / 4 = 2.
    return a * b / std::sqrt(a * a * s * s + b * b * c * c);
}

float Gaussian(float x, float mu, float sigma) {
    return 1 / (sigma * 2.5066283f) * std::exp(-(x - mu) * (x - mu) / (2 * sigma * sigma));
}

float LerpTimeToCosLerpTime(float t) { return (std::cos((1 - t) * kPi) + 1) / 2; }

engine::Vector3 TransformPoint(const engine::Vector3& position, const engine::Quaternion& rotation,
                               const engine::Vector3& scale, const engine::Vector3& offset) {
    // Scale, then rotation, then translation: scaling after the rotation would stretch along the
    // wrong axes.
    return position + rotation * engine::Vector3::Scale(offset, scale);
}

float AdjustCameraFovToScreenRatio(float fov, float screenAspect) {
    return screenAspect > 0 ? fov * 1.776199f / screenAspect : fov;
}

}  // namespace Utils::MathUtils
