/** @file cutscene_race_steps.cpp Lookups and waits of the race cutscenes. */
#include "race/screens/cutscenes/cutscene_race_steps.h"

#include "audio/audio_controller.h"
#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/player_car.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "race/race_controller.h"
#include "ui/dialog_controller.h"

namespace CutsceneRaceSteps {

RaceController* Race() { return RaceController::Instance(); }

IBrakeRace* BrakeRace() { return IBrakeRace::Current(); }

// Null when no race is running, so callers test one pointer and need not check the race first.
PlayerCar* Player() {
    RaceController* race = Race();
    return race ? race->GetPlayerCar() : nullptr;
}

CarControl* PlayerControl() {
    PlayerCar* player = Player();
    return player ? player->controlComp : nullptr;
}

// Searches the scene on each call, so the result is best kept in a local for the length of one
// step.
BrakeRaceCarControl* BrakeControl() {
    return engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<BrakeRaceCarControl>() : nullptr;
}

RaceCamera* Camera() {
    return RaceCamera::InstanceIfAny();
}

AudioController* Audio() {
    return AudioController::InstanceIfAny();
}

void StartLoop(const std::string& id, bool async) {
    AudioController* audio = Audio();
    if (!audio) return;
    if (async)
        audio->StartPlayAsync(true, id, true, 1);
    else
        audio->StartPlay(true, id, true, 1);
}

// Plays without looping, so no matching `StopLoop` is needed.
void StartOnce(const std::string& id) {
    if (AudioController* audio = Audio()) audio->StartPlayAsync(true, id, false, 1);
}

void StopLoop(const std::string& id) {
    if (AudioController* audio = Audio()) audio->StopPlay(id);
}

void StopCameraModule() {
    if (RaceCamera* camera = Camera()) camera->StopCurrentModule();
}

engine::Routine WaitForRelease() {
    while (AnyInput()) co_yield nullptr;
}

// A zero or negative wait finishes without yielding for any time.
engine::Routine WaitSeconds(float seconds) {
    if (seconds > 0) co_yield engine::WaitForSeconds(seconds);
}

bool DialogWatch::Succeeded() const {
    // The pointer form of the cast gives null instead of throwing when the result is empty or
    // holds another type; a stored int 1 therefore counts as failure.
    const bool* value = std::any_cast<bool>(result.get());
    return value && *value;
}

// The returned copy shares its two values with the watching routine, so the caller sees them
// change later.
DialogWatch Watch(DialogController* dialog, engine::Component& runner) {
    DialogWatch watch;
    if (!dialog) {
        *watch.result = true;
        *watch.closed = true;
        return watch;
    }
    // `closed` is set only after the dialog's own wait has ended, so a caller that sees `Closed`
    // can read the final result. The lambda holds its own reference to the flag, which keeps it
    // alive if the caller drops the watch.
    runner.StartRoutine(RoutineUtils::Then(dialog->Wait(watch.result), [closed = watch.closed] { *closed = true; }));
    return watch;
}

}  // namespace CutsceneRaceSteps
