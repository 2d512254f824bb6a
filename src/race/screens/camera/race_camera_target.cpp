/** @file race_camera_target.cpp The race camera's target. */
#include "race/screens/camera/race_camera_target.h"

#include "car/drive/car_control.h"
#include "engine/game_object.h"

// Stores the car as a handle instead of a pointer, so Get can notice that it was destroyed.
RaceCameraTarget& RaceCameraTarget::operator=(CarControl* control) {
    control_ = control ? control->GetHandle<CarControl>() : engine::Handle<CarControl>();
    return *this;
}

RaceCameraTarget& RaceCameraTarget::operator=(engine::GameObject* carObject) {
    // Both outcomes are a `CarControl*`, so this calls the overload above.
    return *this = carObject ? carObject->GetComponent<CarControl>() : nullptr;
}

CarControl* RaceCameraTarget::Get() const { return control_.Get(); }
