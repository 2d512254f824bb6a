/** @file first_run_seams.h Stand-ins for the claim's camera path the first run calls, until it lands. */
#pragma once

#include <string>
#include <vector>

/// Each call is recorded (`Calls`, oldest first) and logged; none moves a camera or plays a sound.
/// The names follow what each stands for, so a merge only re-points the bodies.
namespace FirstRunSeams {

/// The claim spot's camera path: `SetTimeAndPause`, `PlayPath`, `Stop`, `Duration`.
void CameraPathSetTimeAndPause(float time);
void CameraPathPlay();
void CameraPathStop();
inline constexpr float kCameraPathDuration = 2.0f;

std::vector<std::string>& Calls();

}  // namespace FirstRunSeams
