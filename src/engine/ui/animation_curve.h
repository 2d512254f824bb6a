/** @file animation_curve.h A curve of keyed values over time, straight between keys. */
#pragma once

#include <algorithm>
#include <vector>

namespace engine::ui {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys) : keys_(keys) {
        std::sort(keys_.begin(), keys_.end(),
                  [](const Key& a, const Key& b) { return a.time < b.time; });
    }
    static AnimationCurve Constant(float value) { return {{0, value}, {1, value}}; }
    static AnimationCurve Linear(float from, float to) { return {{0, from}, {1, to}}; }

    /// The value at a time; before the first key the first value, after the last the last; 0
    /// without keys.
    float Evaluate(float time) const {
        if (keys_.empty()) return 0;
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
        const Key& b = *next;
        const Key& a = *(next - 1);
        return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
    }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine::ui
