/** @file car_cutscene_menu_autorace_item.h One motion of the car in the autorace cutscene, as curves over seconds. */
#pragma once

#include "engine/keyframe_curve.h"

struct CarCutsceneMenuAutoraceItem {
    /// Distance along the place's forward direction; its last key's time is the motion's length.
    engine::KeyframeCurve carMoveCurve;
    engine::KeyframeCurve carYRotateCurve;      ///< yaw, degrees
    engine::KeyframeCurve carBodyXRotateCurve;  ///< body pitch, degrees
    engine::KeyframeCurve carBodyZRotateCurve;  ///< body roll, degrees
    engine::KeyframeCurve carWheelSteeringCurve;
    engine::KeyframeCurve carWheelBlockCurve;  ///< not read
    engine::KeyframeCurve smokeCurve;          ///< tyre smoke while about 1
    engine::KeyframeCurve soundCurve;          ///< not read

    /// The time of the last key of `carMoveCurve`; 0 without keys.
    float Duration() const { return carMoveCurve.keys().empty() ? 0.0f : carMoveCurve.keys().back().time; }
    friend bool operator==(const CarCutsceneMenuAutoraceItem&, const CarCutsceneMenuAutoraceItem&) = default;
};
