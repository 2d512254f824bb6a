/** @file limited_float.h A float kept within bounds, and the plain restraint record of tuning values. */
#pragma once

#include <algorithm>
#include <limits>

class LimitedFloat {
public:
    explicit LimitedFloat(float start)
        : Min(-std::numeric_limits<float>::max()), max_(std::numeric_limits<float>::max()), current_(start) {}
    /// The three values are stored as given, without clamping.
    LimitedFloat(float start, float min, float max) : Min(min), max_(max), current_(start) {}

    float Min;
    float Max() const { return max_; }
    void SetMax(float value) { max_ = std::clamp(value, Min, std::numeric_limits<float>::max()); }
    float Current() const { return current_; }
    void SetCurrent(float value) { current_ = std::clamp(value, Min, std::max(Min, max_)); }

    LimitedFloat operator+(float amount) const { return Moved(current_ + amount); }
    LimitedFloat operator-(float amount) const { return Moved(current_ - amount); }

private:
    LimitedFloat Moved(float value) const {
        LimitedFloat moved(*this);
        moved.SetCurrent(value);
        return moved;
    }
    float max_;
    float current_;
};

struct ValueRestraint {
    ValueRestraint(float min, float max, float defaultValue) : Min(min), Max(max), Default(defaultValue) {}
    float Min;
    float Max;
    float Default;
};
