/** @file touch_input_module.cpp Fingers to steering, nitro and drift. */
#include "car/drive/touch_input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"

// Turns the fingers on the screen into a steering value and swipe flags. Each Update builds a new
// finger list, carrying over what touches_ knew of a finger by its id, and then derives the
// steering from that list. Reset forgets the fingers, so one still held is taken as newly down at
// the next Update.
void TouchInputModule::Reset() {
    touches_.clear();
    steering = 0;
}

void TouchInputModule::Update() {
    const auto& device = engine::Engine::Current().device();
    const float half = static_cast<float>(device.screenWidth) / 2;
    // Both axes are measured against the screen height: at 1000 pixels high a swipe needs 80
    // pixels either way.
    const float swipe = kSwipeFraction * static_cast<float>(device.screenHeight);

    std::vector<TouchData> now;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        const engine::Vector2 at{t.x, t.y};
        auto known = std::find_if(touches_.begin(), touches_.end(), [&](const TouchData& d) { return d.id == t.fingerId; });
        // The side is fixed where the finger is first seen; sliding slowly over the middle does
        // not change it until the travel counts as a swipe.
        TouchData data = known != touches_.end()
                             ? *known
                             : TouchData{t.fingerId, at.x < half ? InputType::Left : InputType::Right, at, at, 0};
        if (known != touches_.end()) data.time += engine::Time::UnscaledDeltaTime();
        data.currentPosition = at;
        const float dx = at.x - data.beganPosition.x, dy = at.y - data.beganPosition.y;
        // Only a finger that is still steering can become a swipe, so one swipe raises its flag
        // once, however long the finger stays down. The flags are set here and not cleared.
        if ((data.inputType == InputType::Left || data.inputType == InputType::Right) &&
            std::max(std::fabs(dx), std::fabs(dy)) >= swipe) {
            // Screen y grows downwards, as touch screens report it.
            data.inputType = std::fabs(dx) > std::fabs(dy) ? (dx < 0 ? InputType::SwipeLeft : InputType::SwipeRight)
                                                           : (dy < 0 ? InputType::SwipeUp : InputType::SwipeDown);
            if (data.inputType == InputType::SwipeUp) isNitro = true;
            if (data.inputType == InputType::SwipeLeft) isDriftLeft = true;
            if (data.inputType == InputType::SwipeRight) isDriftRight = true;
        }
        now.push_back(data);
    }
    // Fingers that were not reported this time are missing from the new list and so are forgotten.
    touches_ = std::move(now);

    // Starts from 0 so that lifting the last steering finger straightens the car; with several
    // down, the last in the list decides.
    steering = 0;
    for (const TouchData& d : touches_) {
        if (d.inputType == InputType::Left) steering = -1;
        if (d.inputType == InputType::Right) steering = 1;
    }
}
