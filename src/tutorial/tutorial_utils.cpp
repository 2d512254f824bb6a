/** @file tutorial_utils.cpp The action table of the tutorial triggers. */
#include "tutorial/tutorial_utils.h"

#include "car/drive/set_active_input_event.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/time.h"
#include "state/application_manager.h"
#include "ui/ui_controller.h"

namespace TutorialUtils {

// Turns trigger ids into effects on the running race, which is reached through the one shared hook
// table returned here. The race side fills that table, and the helpers test a hook before calling
// it, so an id can run while its hook is unset. Prompts are created from templates and pause the
// race themselves.
RaceHooks& Hooks() {
    static RaceHooks hooks;
    return hooks;
}

void PauseRace() {
    if (Hooks().pauseRace) {
        Hooks().pauseRace();
    } else {
        ApplicationManager::Pause();
    }
}

void UnpauseRace() {
    if (Hooks().unpauseRace) {
        Hooks().unpauseRace();
    } else {
        ApplicationManager::Unpause();
    }
}

// Null while no hook is installed; the prompts test for it.
CarInput* PlayerInput() { return Hooks().playerInput ? Hooks().playerInput() : nullptr; }

void ShowPrompt(const std::string& name) {
    // The root stays null while there is no UI controller.
    engine::GameObject* root = UiController::IsInstantiated() ? &UiController::Instance()->gameObject() : nullptr;
    ResourcesManager::InstantiateTemplate(root, kPromptPath, {name});
}

namespace {

void Camera(float distance, engine::Vector3 offset) {
    if (Hooks().tutorialCamera) Hooks().tutorialCamera(distance, offset);
}

void Settings(int id, bool switchModule) {
    if (Hooks().raceCameraSettings) Hooks().raceCameraSettings(id, switchModule);
}

void SetActiveInput(bool active) {
    SetActiveInputEvent event(active);
    EventManager::DispatchEvent(event);
}

}  // namespace

void Execute(int id) {
    switch (id) {
        case 0: Settings(0, true); break;
        case 1: Camera(80, {6, 2, 0}); break;
        case 2:
            // The physics step shrinks with the time scale, keeping the number of steps per real
            // second: a scale of 1 and a step of 0.03 become 1/3 and 0.01.
            engine::Time::SetFixedDeltaTime(engine::Time::FixedDeltaTime() / kSlowMotion);
            engine::Time::SetTimeScale(engine::Time::TimeScale() / kSlowMotion);
            break;
        case 4:
            // Multiplies back what id 2 divided, 1/3 to 1 and 0.01 to 0.03. Both are relative, so
            // the two ids have to run in pairs.
            engine::Time::SetFixedDeltaTime(engine::Time::FixedDeltaTime() * kSlowMotion);
            engine::Time::SetTimeScale(engine::Time::TimeScale() * kSlowMotion);
            Camera(50, {-4, 1.75f, 0});
            break;
        case 11: Camera(40, {-4, 1.75f, 0}); break;
        case 22:
            if (Hooks().setPhaseGo) Hooks().setPhaseGo();
            // The player's input stays off from here until id 55 turns it on again.
            SetActiveInput(false);
            Settings(22, false);
            break;
        case 33: Camera(50, {-4, 2, 0}); break;
        case 55:
            Settings(55, true);
            SetActiveInput(true);
            EventManager::DispatchEvent("RACE_UI_SHOW");
            break;
        case 60:
        case 86: ShowPrompt("NitroTutorial"); break;
        case 70:
        case 82:
        case 84: ShowPrompt("DriftTutorialLeft"); break;
        case 80: ShowPrompt("DriftTutorialRight"); break;
        case 81: ShowPrompt("DriftHoldRightTutorial"); break;
        case 85: ShowPrompt("DriftZigZagRightTutorial"); break;
        case 100: ShowPrompt("LeftTurnTutorial"); break;
        case 110: ShowPrompt("RightTurnTutorial"); break;
        default: break;  // 3, 44, 83 and unknown ids have no action
    }
}

}  // namespace TutorialUtils
