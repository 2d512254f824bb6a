/** @file cutscene_race_start_animation.cpp Choosing the start cutscene by the race's start kind and type. */
#include "race/screens/cutscenes/cutscene_race_start_animation.h"

#include "audio/audio_controller.h"
#include "race/race_controller.h"
#include "race/screens/cutscenes/cutscene_race_controller.h"
#include "race/screens/cutscenes/cutscene_race_start_before_tyre_minigame.h"
#include "race/screens/cutscenes/cutscene_race_start_brake_race.h"
#include "race/screens/cutscenes/cutscene_race_start_camera_on_tail.h"
#include "race/screens/cutscenes/cutscene_race_start_moving.h"
#include "race/screens/cutscenes/cutscene_race_start_regular.h"
#include "race/screens/cutscenes/cutscene_race_steps.h"

// Switches the music to the race state, then hands the opening to one other module on the
// controller, or sets a drag race straight to `Ready`. The tests run in order of priority, so a
// drag race whose start type is `Moving` gets the moving start, not the drag branch. The brake
// race is looked at only when no main race exists; with neither, just the music changes.
void CutsceneRaceStartAnimation::Start() {
    using namespace CutsceneRaceSteps;
    if (AudioController* audio = Audio()) audio->SwitchToMusicState(MusicState::Race, false);
    if (RaceController* race = Race()) {
        const RaceData* data = race->GetRaceData().get();
        // Race data may be absent: a null pointer counts as no minigame, and the choice falls
        // through to the start type.
        if (data && data->StartMinigame)
            Controller().SetActiveModule<CutsceneRaceStartBeforeTyreMinigame>();
        else if (race->StartType() == RaceStartType::CameraOnTail)
            Controller().SetActiveModule<CutsceneRaceStartCameraOnTail>();
        else if (race->StartType() == RaceStartType::Moving)
            Controller().SetActiveModule<CutsceneRaceStartMoving>();
        else if (race->Type() == RaceType::Drag)
            race->SetRacePhase(RacePhase::Ready);
        else
            Controller().SetActiveModule<CutsceneRaceStartRegular>();
    } else if (BrakeRace()) {
        Controller().SetActiveModule<CutsceneRaceStartBrakeRace>();
    }
}
