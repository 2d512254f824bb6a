/** @file vector2.h The small two-component vector of texture coordinates. */
#pragma once

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace engine
