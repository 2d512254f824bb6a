/** @file tutorial_utils.h The actions of the tutorial race's road triggers. */
#pragma once

#include <functional>
#include <string>

#include "engine/vector3.h"

class CarInput;

/// `Execute` runs the action of a trigger id: camera shots, slow motion, the start proper and the
/// prompts that freeze the race until the player gives their input.
namespace TutorialUtils {

inline constexpr const char* kPromptPath = "Ui/Tutorial/{0}";
inline constexpr float kSlowMotion = 3;

/// What the actions need of the running race, its camera and its player car; the race
/// controller and the race camera set them. Unset camera hooks do nothing; the race pause
/// falls back to the application's pause of the time scale.
struct RaceHooks {
    std::function<void()> pauseRace;
    std::function<void()> unpauseRace;
    std::function<CarInput*()> playerInput;
    std::function<void()> setPhaseGo;
    /// A race controller runs a race whose data switches the tutorial on.
    std::function<bool()> isTutorialRace;
    /// Id 0, 22, 55: the race settings of that id given to the during-race module (`switchModule`:
    /// the race camera switches to it first).
    std::function<void(int id, bool switchModule)> raceCameraSettings;
    /// The tutorial module placed `distance` metres ahead with `offset` (right, up, forward).
    std::function<void(float distance, const engine::Vector3& offset)> tutorialCamera;
};
RaceHooks& Hooks();

/// An id without an action does nothing.
void Execute(int id);
/// Creates the prompt of that name from "Ui/Tutorial/{name}" under the UI controller's root.
void ShowPrompt(const std::string& name);

void PauseRace();
void UnpauseRace();
CarInput* PlayerInput();

}  // namespace TutorialUtils
