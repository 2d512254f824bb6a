/** @file animation_curve.h A curve of keyed values over time, straight between keys. */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/keyframe_curve.h"

namespace engine::ui {

/// The straight case of `KeyframeCurve`: each key's tangents are the slopes of its segments.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys) : keys_(keys) {
        std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
        std::vector<std::pair<float, float>> points;
        for (const Key& k : keys_) points.emplace_back(k.time, k.value);
        curve_ = KeyframeCurve::Straight(points);
    }
    static AnimationCurve Constant(float value) { return {{0, value}, {1, value}}; }
    static AnimationCurve Linear(float from, float to) { return {{0, from}, {1, to}}; }

    /// The value at a time; before the first key the first value, after the last the last; 0
    /// without keys.
    float Evaluate(float time) const { return curve_.Evaluate(time); }
    const std::vector<Key>& keys() const { return keys_; }
    const KeyframeCurve& curve() const { return curve_; }

private:
    std::vector<Key> keys_;
    KeyframeCurve curve_;
};

}  // namespace engine::ui
