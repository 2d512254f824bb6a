/** @file cutscene_race_steps.h What the race cutscenes share: the race, its camera, sounds and the waits they step through. */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/routine.h"
#include "race/screens/camera/race_camera.h"

class AudioController;
class CarControl;
class BrakeRaceCarControl;
class IBrakeRace;
class RaceController;
class PlayerCar;

/// Each lookup is made anew when used, so a routine never holds what a scene unload destroyed.
namespace CutsceneRaceSteps {

inline constexpr const char* kSurround = "surround1";
inline constexpr const char* kJingleWin = "jingle_win";
inline constexpr const char* kJingleLoose = "jingle_loose";

/// The main race running now; none outside one.
RaceController* Race();
/// The brake race running now; none outside one.
IBrakeRace* BrakeRace();
/// The player's car of the main race, and its control.
PlayerCar* Player();
CarControl* PlayerControl();
/// The brake car's control of the brake race.
BrakeRaceCarControl* BrakeControl();
RaceCamera* Camera();
AudioController* Audio();

/// A looped sound at volume 1, loaded first when `async`.
void StartLoop(const std::string& id, bool async);
void StartOnce(const std::string& id);
void StopLoop(const std::string& id);

/// Any key, mouse button or touch held.
inline bool AnyInput() { return engine::Input::AnyKey(); }

template <typename T>
T* CameraModule() {
    RaceCamera* camera = Camera();
    return camera ? camera->GetModule<T>() : nullptr;
}
template <typename T>
T* SetCameraModule() {
    RaceCamera* camera = Camera();
    return camera ? camera->SetActiveModule<T>() : nullptr;
}
void StopCameraModule();
template <typename T>
bool CameraModuleActive() {
    T* module = CameraModule<T>();
    return module && module->IsActive();
}

/// Frame by frame until the camera module of kind T is no longer active.
template <typename T>
engine::Routine WaitCameraModule() {
    while (CameraModuleActive<T>()) co_yield nullptr;
}
/// The skip wait: while the module runs and nothing was seen held, read the input into `skip`.
/// Once set, the flag ends every later skip wait of the same routine at once.
template <typename T>
engine::Routine SkipWait(bool& skip) {
    while (!skip && CameraModuleActive<T>()) {
        skip = AnyInput();
        if (!skip) co_yield nullptr;
    }
}
/// Until nothing is held, so that a touch left over from before does not count.
engine::Routine WaitForRelease();
/// Scaled seconds; none at all for a wait of 0 or less.
engine::Routine WaitSeconds(float seconds);

}  // namespace CutsceneRaceSteps

class DialogController;
namespace engine {
class Component;
}

namespace CutsceneRaceSteps {

/// How a dialog closed, kept beyond its life: watched by a routine on `runner` from the call on.
struct DialogWatch {
    std::shared_ptr<std::any> result = std::make_shared<std::any>();
    std::shared_ptr<bool> closed = std::make_shared<bool>(false);
    /// Closed with true; an empty result counts as false.
    bool Succeeded() const;
    bool Closed() const { return *closed; }
};
/// No dialog: closed at once with true, so a start without its dialog still goes on.
DialogWatch Watch(DialogController* dialog, engine::Component& runner);

}  // namespace CutsceneRaceSteps
