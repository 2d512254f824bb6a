/** @file joystick_input_module.cpp The stick finger and the swiping fingers. */
#include "car/drive/joystick_input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"

// Matches the screen's touches by finger id against a list kept in order of arrival, so the oldest
// finger steers and the others are read as swipes. `Update` rebuilds that list and the steering
// each frame and raises the nitro and drift flags without clearing them. `Reset` forgets the
// fingers, so those still held are taken up as new.
void JoystickInputModule::Reset() {
    touches_.clear();
    steering = 0;
}

// On a screen 1000 wide the stick is at 150 with a radius of 100: x = 200 gives 0.5, and 250 or
// more gives full right.
float JoystickInputModule::Steering(float x, float screenWidth) {
    if (!(screenWidth > 0) || !std::isfinite(x)) return 0;
    return std::clamp((x - kCentre * screenWidth) / (kRadius * screenWidth), -1.0f, 1.0f);
}

void JoystickInputModule::Update() {
    const auto& device = engine::Engine::Current().device();
    const float width = static_cast<float>(device.screenWidth);
    // Taken from the height but used for both axes: on a screen 1000 high a swipe needs 80.
    const float swipe = kSwipeFraction * static_cast<float>(device.screenHeight);

    // Fingers in the order they came down: the ones still held keep their place.
    std::vector<TouchData> now;
    // A lifted finger matches nothing and drops out; if it was the first, the next oldest steers
    // from this frame on.
    for (const TouchData& known : touches_)
        for (int i = 0; i < engine::Input::TouchCount(); ++i)
            if (engine::Input::GetTouch(i).fingerId == known.id) {
                // The copy keeps `beganPosition` and `inputType`, so a swipe is measured from
                // where the finger came down and is not fired twice.
                TouchData data = known;
                const engine::Touch t = engine::Input::GetTouch(i);
                data.currentPosition = {t.x, t.y};
                now.push_back(data);
            }
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (std::none_of(now.begin(), now.end(), [&](const TouchData& d) { return d.id == t.fingerId; }))
            now.push_back({t.fingerId, InputType::None, {t.x, t.y}, {t.x, t.y}, 0});
    }
    touches_ = std::move(now);

    steering = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        TouchData& d = touches_[i];
        if (i == 0) {
            d.inputType = d.currentPosition.x < kCentre * width ? InputType::Left : InputType::Right;
            steering = Steering(d.currentPosition.x, width);
            continue;
        }
        if (d.inputType != InputType::None) continue;  // each finger swipes once
        const float dx = d.currentPosition.x - d.beganPosition.x, dy = d.currentPosition.y - d.beganPosition.y;
        // A finger that has not moved far enough stays `None` and is tested again next frame.
        if (std::max(std::fabs(dx), std::fabs(dy)) < swipe) continue;
        // Screen y grows downwards, as touch screens report it.
        d.inputType = std::fabs(dx) > std::fabs(dy) ? (dx < 0 ? InputType::SwipeLeft : InputType::SwipeRight)
                                                    : (dy < 0 ? InputType::SwipeUp : InputType::SwipeDown);
        if (d.inputType == InputType::SwipeUp) isNitro = true;
        if (d.inputType == InputType::SwipeLeft) isDriftLeft = true;
        if (d.inputType == InputType::SwipeRight) isDriftRight = true;
    }
}
