/** @file touch_input_module.h Driving by touch: screen halves steer, swipes fire nitro and drift. */
#pragma once

#include <vector>

#include "car/drive/car_input_module.h"
#include "car/drive/touch_data.h"

/// A finger held on the left half of the screen steers left, on the right half right (the
/// latest finger wins). A finger that travels `kSwipeFraction` of the screen height from where
/// it came down is a swipe: up fires nitro, left and right start a drift that way, down does
/// nothing; it steers no more.
class TouchInputModule : public CarInputModule {
public:
    static constexpr float kSwipeFraction = 0.08f;

    void Reset() override;
    void Update() override;
    const std::vector<TouchData>& touches() const { return touches_; }

private:
    std::vector<TouchData> touches_;
};
