/** @file cutscene_race_tyre_minigame.cpp The tyre minigame's run: choice, wheel spin, grip, fade, `Ready`. */
#include "race/screens/cutscenes/cutscene_race_tyre_minigame.h"

#include "car/drive/car_control.h"
#include "car/drive/start_drag_player_car_modifier.h"
#include "engine/engine.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera_module_minigame_vibro.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"
#include "race/screens/cutscenes/camera_black_out.h"
#include "race/screens/cutscenes/cutscene_race_controller.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"
#include "race/screens/cutscenes/race_tyre_minigame_controller.h"

using namespace CutsceneRaceSteps;

// Runs the tyre minigame's part of the cutscene as one routine. It holds the shaking-hands camera
// until the player starts or skips, and after a start it spins the wheels, waits out the vibro
// camera and ends the game. Both paths then share one ending: the dialog hides, the screen fades
// and the race is set to `Ready`. The dialog and the car are held as handles and looked up again
// after each wait, since either may be gone by then.
void CutsceneRaceTyreMinigame::Start() {
    CutsceneModule::Start();
    uiCamera = engine::Engine::Current().FindObjectOfType<CameraBlackOut>();
    Run(Work());
}

void CutsceneRaceTyreMinigame::Stop() { StopRoutine(); }

engine::Routine CutsceneRaceTyreMinigame::Work() {
    auto* found = engine::Engine::Current().FindObjectOfType<RaceTyreMinigameController>();
    engine::Handle<RaceTyreMinigameController> dialog =
        found ? found->GetHandle<RaceTyreMinigameController>() : engine::Handle<RaceTyreMinigameController>();
    SetCameraModule<RaceCameraModuleShakingHands>();
    // Without its dialog the game counts as skipped.
    while (dialog && !dialog->isStarted && !dialog->isSkipped) co_yield nullptr;

    StopCameraModule();
    // Read once, so the later steps agree on one answer even if the dialog is destroyed meanwhile:
    // a spin started below also gets its reset.
    const bool played = dialog && dialog->isStarted;
    engine::Handle<CarControl> car;
    if (CarControl* control = PlayerControl()) car = control->GetHandle<CarControl>();
    auto modifier = [&car]() -> StartDragPlayerCarModifier* {
        CarControl* control = car.Get();
        return control ? control->GetCarModifier<StartDragPlayerCarModifier>() : nullptr;
    };
    if (played) {
        if (auto* spin = modifier()) spin->Start();
        SetCameraModule<RaceCameraModuleMinigameVibro>();
        co_yield WaitCameraModule<RaceCameraModuleMinigameVibro>();
        StopCameraModule();
        if (auto* d = dialog.Get()) d->EndGame();
        const float fade = uiCamera ? uiCamera->BleachAnimationTime() : 0;
        // The fade that follows is counted as part of the pause, so its time is taken off here;
        // without a camera the whole `DELAY_AFTER` is waited.
        co_yield WaitSeconds(RaceTyreMinigameController::DELAY_AFTER - fade);
    }

    if (auto* d = dialog.Get()) d->Hide();
    if (uiCamera) co_yield uiCamera->BlackOutWait(false);
    if (played)
        if (auto* spin = modifier()) spin->ResetCarParamsToDefault();
    if (uiCamera) uiCamera->BlackOut(true);
    if (RaceController* race = Race()) race->SetRacePhase(RacePhase::Ready);
}
