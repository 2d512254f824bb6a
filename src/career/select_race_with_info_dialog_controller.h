/** @file select_race_with_info_dialog_controller.h The dialog "SelectRaceWithInfo": a kind and a difficulty, what a win pays, and the start. */
#pragma once

#include <memory>

#include "career/select_race_dialog_context.h"
#include "engine/handle.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"
#include "ui/dialog_controller.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
// Declared only by name, which is enough for the pointer members below; code that reads a config
// through them has to include its full definition.
struct LeagueConfig;

// Five of the kind buttons are thin forwards to `OnSelect` with a fixed origin, so a change to how
// a kind is chosen belongs there and not in the click handlers.
class SelectRaceWithInfoDialogController : public DialogController {
public:
    engine::Handle<engine::GameObject> veryEasySelected, veryEasy, normalSelected, normal, hardSelected, hard;
    engine::Handle<engine::ui::Text> veryEasyCupMult, normalCupMult, hardCupMult;
    engine::Handle<engine::GameObject> raceContent;

    // Shared ownership: the context stays alive as long as this dialog or another holder keeps its
    // pointer.
    std::shared_ptr<SelectRaceDialogContext> context;
    // Starts as `auto_`, so a reader can meet a value that none of the inline click handlers sets.
    RaceOrigin raceType = RaceOrigin::auto_;
    ComplexityType complexity = ComplexityType::AUTO;
    int leagueRatingPoints = 0;
    // Both config pointers are plain observers that own nothing, and they are null until assigned,
    // so test them before reading.
    const LeagueConfig* leagueConfig = nullptr;
    const LeagueConfig* leagueNextConfig = nullptr;

    // The button name and the origin differ here: a plain race means `CrowdRaces`, just as the
    // mass start below means `DragNRace`.
    void OnClickRace() { OnSelect(RaceOrigin::CrowdRaces); }
    void OnClickGhostRace() { OnSelect(RaceOrigin::GhostRaces); }
    void OnClickTimetrials() { OnSelect(RaceOrigin::TimeTrials); }
    void OnClickDrag() { OnSelect(RaceOrigin::DragRacers); }
    void OnClickMassStartRace() { OnSelect(RaceOrigin::DragNRace); }
    void OnClickDrift();
    void OnClickStartStopRace();
    void OnClickDonuts();
    void OnClickStart();
    void OnClickComplexity(int value);
    void OnSelect(RaceOrigin origin);
    void OnSelectComplexity(ComplexityType value);
    void OnClickLeaderboardButton();
    void OnClickToClose();
    void OnClose();
    void UpdateButtonsRace();
    void OnClickDebugRefreshMissionsSponsored();

    /// The league points a win pays at a difficulty, from the league's `ratingWin`.
    static int CupsAt(ComplexityType value, int ratingWin);

    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Launch(RaceOrigin origin);
    void OnCloseAll(Events::Event&);
    void OnTutorialStart(Events::Event&);
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
    // Kept so that a started routine can be stopped by its id later.
    engine::RoutineId launch_;
};
