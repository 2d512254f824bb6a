/** @file range.h A half-open interval of speeds. */
#pragma once

struct Range {
    float min = 0, max = 0;
    /// min <= value < max.
    bool Contains(float value) const { return min <= value && value < max; }
};
