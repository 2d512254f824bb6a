/** @file parrot_point.h One mark of a car's trail for the parrot goal: time on its line and side offset. */
#pragma once

struct ParrotPoint {
    ParrotPoint(float time, float offset) : time(time), offset(offset) {}
    float time = 0;
    float offset = 0;
};
