/** @file finish_player_first_car_modifier.cpp The run-out after the finish. */
#include "car/drive/finish_player_first_car_modifier.h"

#include <algorithm>

#include "car/drive/car_control.h"

// Measures the lane left, caps it at `DISTANCE` and holds the captured speed until the metres
// driven reach that goal. The start returns false for a car that is too slow or has no lane left.
bool FinishPlayerFirstCarModifier::OnStart() {
    if (car_.trajectory) metersLeft_ = car_.MetresOnLane(car_.trajectoryTime, CarControl::kLastTime);
    speed_ = car_.speed;
    driven_ = 0;
    goal_ = std::clamp(metersLeft_, 0.0f, DISTANCE);
    return speed_ >= kSlowestSpeed && goal_ > 0;
}

void FinishPlayerFirstCarModifier::OnStep(float seconds) {
    car_.speed = speed_;
    driven_ += speed_ * seconds;
    if (driven_ >= goal_) Stop();
}
