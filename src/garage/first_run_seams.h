/** @file first_run_seams.h Stand-ins for the menu cameras and the claim's idle sound the first run calls, until those land. */
#pragma once

#include <string>
#include <vector>

/// Each call is recorded (`Calls`, oldest first) and logged; none moves a camera or plays a sound.
/// The names follow what each stands for, so a merge only re-points the bodies.
namespace FirstRunSeams {

/// `GarageEditCamera.RotateToTypeId`.
void RotateToTypeId(const std::string& setting, bool keepY, bool animated);
/// The claim spot's camera path: `SetTimeAndPause`, `PlayPath`, `Stop`, `Duration`.
void CameraPathSetTimeAndPause(float time);
void CameraPathPlay();
void CameraPathStop();
inline constexpr float kCameraPathDuration = 2.0f;
/// `ClaimCamera.StartAnimationRotation` and its stop.
void ClaimCameraStartRotation();
void ClaimCameraStopRotation();

std::vector<std::string>& Calls();

}  // namespace FirstRunSeams
