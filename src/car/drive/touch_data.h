/** @file touch_data.h One finger the touch driving follows. */
#pragma once

#include "engine/vector2.h"

enum class InputType { None = 0, SwipeLeft = 1, SwipeRight = 2, SwipeUp = 3, SwipeDown = 4, Left = 5, Right = 6, Ignore = 7 };

struct TouchData {
    int id = 0;
    InputType inputType = InputType::None;
    engine::Vector2 beganPosition;
    engine::Vector2 currentPosition;
    float time = 0;  ///< seconds since the finger came down
};
