/** @file finish_player_second_car_modifier.cpp The drive-on, the even braking and the halt. */
#include "car/drive/finish_player_second_car_modifier.h"

#include <algorithm>
#include <cmath>

#include "car/drive/car_control.h"
#include "car/drive/race_traffic.h"
#include "car/track/trajectory.h"

// Fixes a braking point and a halting point, in metres from where it starts, then moves the car
// along its trajectory itself because the physics step is off. Each step takes the speed from the
// distance driven, advances by it and stops at the halt.
bool FinishPlayerSecondCarModifier::OnStart() {
    if (auto* traffic = IRaceTraffic::Current()) traffic->HideAllTraffic();
    car_.isCalcPhysics = false;
    car_.wheelAngle = win_ ? 0.0f : 0.5f * car_.wheelAngleMax;
    const float past = std::max(0.0f, car_.MetresOnLane(car_.finishTime, car_.trajectoryTime));
    const float toEnd = std::max(0.0f, car_.MetresOnLane(car_.trajectoryTime, CarControl::kLastTime));
    // Metres already driven past the finish count: 10 past gives a halt at 35 + 30 - 10 = 55 and
    // braking from 25, both cut to the lane left.
    haltAt_ = std::min(std::max(0.0f, kDriveOn + kHaltOver - past), toEnd);
    brakeAt_ = std::min(std::max(0.0f, kDriveOn - past), haltAt_);
    driven_ = 0;
    brakeSpeed_ = car_.speed;
    return true;
}

void FinishPlayerSecondCarModifier::OnStep(float seconds) {
    if (driven_ < brakeAt_) {
        // Followed until braking begins, so the braking curve starts from the latest speed without
        // a jump.
        brakeSpeed_ = car_.speed;
    } else {
        // Even braking: the speed falls with the root of the distance still to go.
        const float over = haltAt_ - brakeAt_;
        const float left = std::max(0.0f, haltAt_ - driven_);
        // With a quarter of the braking distance left, the root gives half of `brakeSpeed_`.
        car_.speed = over > 0 ? brakeSpeed_ * std::sqrt(left / over) : 0.0f;
    }
    const float step = std::min(car_.speed * seconds, std::max(0.0f, haltAt_ - driven_));
    driven_ += step;
    if (car_.trajectory) car_.MoveTo(car_.trajectory->AdvanceTrackTime(car_.trajectoryTime, step));
    // Steps shrink with the speed near the halt, so the 0.05 floor ends the creep before the
    // distance is quite used up.
    if (driven_ >= haltAt_ || car_.speed <= 0.05f) {
        car_.speed = 0;
        Stop();
    }
}
