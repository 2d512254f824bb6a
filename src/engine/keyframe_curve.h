/** @file keyframe_curve.h A float curve of keys with in and out tangents. */
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope arriving at the key
    float outTangent = 0;  ///< slope leaving it
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// Cubic Hermite between neighbouring keys; before the first key the first value, after the
/// last the last; 0 without keys. A copy holds keys of its own.
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    /// Keys sorted by time (stable for equal times).
    explicit KeyframeCurve(std::vector<Keyframe> keys);
    /// The straight line through (t0, v0) and (t1, v1), held outside them.
    static KeyframeCurve Linear(float t0, float v0, float t1, float v1);
    /// Straight lines through the points, held outside them.
    static KeyframeCurve Straight(const std::vector<std::pair<float, float>>& points);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    friend bool operator==(const KeyframeCurve&, const KeyframeCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
