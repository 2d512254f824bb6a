/** @file race_camera_target.h The car the race camera frames, set by its control or its scene object. */
#pragma once

#include <cstddef>

#include "engine/handle.h"

class CarControl;
namespace engine {
class GameObject;
}

/// Reads as the car's `CarControl`; a car destroyed reads as none.
class RaceCameraTarget {
public:
    RaceCameraTarget& operator=(CarControl* control);
    /// The car control on the object (none: no target).
    RaceCameraTarget& operator=(engine::GameObject* carObject);
    RaceCameraTarget& operator=(std::nullptr_t) { return *this = static_cast<CarControl*>(nullptr); }

    CarControl* Get() const;
    operator CarControl*() const { return Get(); }
    CarControl* operator->() const { return Get(); }
    CarControl& operator*() const { return *Get(); }

private:
    engine::Handle<CarControl> control_;
};
