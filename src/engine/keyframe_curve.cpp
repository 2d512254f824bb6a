/** @file keyframe_curve.cpp Hermite evaluation of keyed curves. */
#include "engine/keyframe_curve.h"

#include <algorithm>
#include <utility>

namespace engine {

// Turns keyed points into a float function of time. The constructor sorts the keys, and Evaluate
// relies on that order for its end checks and binary search. Straight sets its slopes only after
// the sort, so each one joins true neighbours in time.
KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

KeyframeCurve KeyframeCurve::Linear(float t0, float v0, float t1, float v1) {
    return Straight({{t0, v0}, {t1, v1}});
}

KeyframeCurve KeyframeCurve::Straight(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    for (const auto& [t, v] : points) keys.push_back({t, v, 0, 0});
    KeyframeCurve curve(std::move(keys));
    auto& k = curve.keys_;
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
        const float span = k[i + 1].time - k[i].time;
        // Two points at the same time would divide by zero, so their step gets slope 0.
        const float slope = span > 0 ? (k[i + 1].value - k[i].value) / span : 0;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return curve;
}

float KeyframeCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time strictly inside the keys, so there is a key on both sides and
    // next - 1 is valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 parameter. Keys (0,
    // 0) and (2, 4) with slope 2 at time 0.5 give s = 0.25 and 0.5625 + 0.625 - 0.1875 = 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
