/** @file camera_series_behaviour.cpp The series menus' orbit behaviour. */
#include "cameras/orbit/camera_series_behaviour.h"

// Passes its work to a rig placed at the parent's origin, with the shared tuning; unlike the
// garage behaviour, it steps without a prior Initialize call.
CameraSeriesBehaviour::CameraSeriesBehaviour()
    : rig(*this, kName, OrbitBehaviour::Tuning(), OrbitBehaviour::Variant(OrbitPlacement::ParentOrigin)) {}

void CameraSeriesBehaviour::Awake() { OrbitBehaviour::TakeCamera(*this, rig); }

void CameraSeriesBehaviour::RotateToTypeId(const std::optional<std::string>& settingsName) {
    StopAllRoutines();
    rig.ApplySettings(settingsName);
    rig.RestartIdle();
}
