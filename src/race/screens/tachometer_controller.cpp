/** @file tachometer_controller.cpp The needle's pace, quiver and texts. */
#include "race/screens/tachometer_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "car/drive/car_control.h"
#include "core/console.h"
#include "engine/game_object.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"

namespace {

// Turns the player's speed and gear into a needle angle, a bar and two texts. Each frame Update
// passes the car to Step, which takes the gear's angle range from RangeOf, maps the speed to a
// target angle and moves the shown angle towards it. The shown angle, the two bottom speeds and
// the quiver clock carry over between frames, so Step depends on the calls before it.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Expects a step of zero or more; a negative one would move away from the target.
float MoveTowards(float current, float target, float step) {
    if (std::fabs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

}  // namespace

void TachometerController::Awake() {
    if (!rpmAngles.empty()) rpmArrowAngleAnimated = rpmAngles.front().min;
}

const ValueBounds<float>& TachometerController::RangeOf(int gearIndex) {
    // Static because the method returns a reference, which must outlive the call.
    static const ValueBounds<float> none{};
    if (rpmAngles.empty()) return none;
    if (gearIndex >= 0 && gearIndex < static_cast<int>(rpmAngles.size())) return rpmAngles[gearIndex];
    if (!loggedShortTable_) {
        loggedShortTable_ = true;
        Console::Warning("(TachometerController) no needle range for gear index " + std::to_string(gearIndex) +
                         "; the last one is used");
    }
    return gearIndex < 0 ? rpmAngles.front() : rpmAngles.back();
}

int TachometerController::KilometresPerHour(float metresPerSecond) {
    return static_cast<int>(std::nearbyint(metresPerSecond * 3.6f));
}

void TachometerController::Update() {
    if (CarControl* control = player.Get()) Step(*control, engine::Time::DeltaTime());
}

void TachometerController::Step(const CarControl& control, float dt) {
    const int g = control.currentGearIndex;
    const float v = control.speed;
    const Gear& gear = control.CurrentGear();
    const ValueBounds<float> range = RangeOf(g);

    // Outside a change minSpeedFuture follows the speed, so during one it still holds the speed
    // just before it. That becomes the bottom of the sweep unless the gear's own minimum is lower:
    // changing at 18 into a gear of 20 to 30 starts the sweep at 18, and 24 is halfway.
    if (control.gearChangeTimeout > 0) {
        minSpeedCurrent = minSpeedFuture;
    } else {
        minSpeedFuture = v;
    }
    minSpeedCurrent = std::min(minSpeedCurrent, gear.MinSpeed);

    // A gear whose top is not above the bottom of the range has no sweep: the needle sits at
    // its target rather than dividing by zero.
    const bool flat = gear.MaxSpeed <= minSpeedCurrent;
    const float f = flat ? (v >= gear.MaxSpeed ? 1.0f : 0.0f)
                         : std::clamp((v - minSpeedCurrent) / (gear.MaxSpeed - minSpeedCurrent), 0.0f, 1.0f);
    const float a = Lerp(range.min, range.max, f);

    if (a != range.max) {
        if (flat || gear.MaxAcceleration <= 0) {
            rpmArrowAngleAnimated = a;
        } else if (a > rpmArrowAngleAnimated) {
            // Spreads the remaining angle over the remaining time: at speed 24 of 30 with
            // acceleration 3, 2 seconds are left, so a needle at 190 of 250 rises 30 degrees a
            // second.
            const float secondsToTop = (gear.MaxSpeed - v) / gear.MaxAcceleration;
            const float step = secondsToTop > 0 ? (range.max - rpmArrowAngleAnimated) * dt / secondsToTop
                                                : a - rpmArrowAngleAnimated;
            rpmArrowAngleAnimated = MoveTowards(rpmArrowAngleAnimated, a, std::fabs(step));
        } else {
            // The floor of 0.03 avoids dividing by zero when no gear change is running.
            const float step = std::fabs(a - rpmArrowAngleAnimated) * dt / std::max(0.03f, control.gearChangeTimeout);
            rpmArrowAngleAnimated = MoveTowards(rpmArrowAngleAnimated, a, step);
        }
        rpmDragArrowAngleAnimatedTime = 0;
    } else {
        // The swing goes from 0 to 1 and back as the clock advances by 2. At 20 units a second
        // that is ten quivers a second, each starting at a + 2.
        const float swing = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * rpmDragArrowAngleAnimatedTime);
        rpmArrowAngleAnimated = Lerp(a + 2, a - 2, swing);
        rpmDragArrowAngleAnimatedTime += dt * 20;
    }

    if (engine::GameObject* arrow = tachometerArrow.Get())
        arrow->transform().localRotation = engine::Rotation::Euler(0, 0, -rpmArrowAngleAnimated);
    if (engine::ui::Image* bar = revsBar.Get())
        bar->SetFillAmount(range.max > range.min ? (rpmArrowAngleAnimated - range.min) / (range.max - range.min) : 0);
    if (engine::ui::Text* text = currentGearText.Get()) text->text = std::to_string(g + 1);
    if (engine::ui::Text* text = currentSpeedText.Get()) text->text = std::to_string(KilometresPerHour(v));
}
