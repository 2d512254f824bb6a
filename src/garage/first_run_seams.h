/** @file first_run_seams.h Stand-ins for the menu scene, menu cameras and music the first run calls, until those land. */
#pragma once

#include <string>
#include <vector>

/// Each call is recorded (`Calls`, oldest first) and logged; none moves a camera or plays music.
/// The names follow what each stands for, so a merge only re-points the bodies.
namespace FirstRunSeams {

/// The menu scene's item groups (as `MapSceneManagerItemType`).
enum class MenuSceneItem { MAP = 0, GARAGE_EDIT = 17, CLAIM = 18 };
/// The music states (as `MusicState`).
enum class MusicState { None = 0, Menu = 1, RaceLoading = 2, Race = 3, Silence = 4 };

/// `MapSceneManager.PrepareScene`.
void PrepareScene(MenuSceneItem item);
/// `AudioController.SwitchToMusicState`.
void SwitchToMusicState(MusicState state, bool forced);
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
/// `AudioControllerClaim`: `IsEnabled` true and `PlaySounds`.
void ClaimIdleLoopStart();

std::vector<std::string>& Calls();

}  // namespace FirstRunSeams
