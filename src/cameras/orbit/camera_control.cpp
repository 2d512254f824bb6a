/** @file camera_control.cpp A control's value this frame. */
#include "cameras/orbit/camera_control.h"

#include "engine/time.h"

// Turns one binding into this frame's change, where a mouse axis that moved wins over the key.
// With step 2 and a 0.02 s frame, wheel input 0.1 gives -0.4 and a held key 0.04.
float CameraControl::Value() const {
    const float dt = engine::Time::DeltaTime();
    const char* axis = nullptr;
    float factor = 0;
    switch (mouseCode) {
        case MouseCodeEnum::ScrollWheel: axis = "Mouse ScrollWheel", factor = -100; break;
        case MouseCodeEnum::X: axis = "Mouse X", factor = 100; break;
        case MouseCodeEnum::Y: axis = "Mouse Y", factor = 100; break;
        case MouseCodeEnum::None: break;
    }
    if (axis) {
        const float v = dt * engine::Input::GetAxis(axis) * stepSize * factor;
        if (v != 0) return v;
    }
    return IsPressed() ? stepSize * dt : 0;
}
