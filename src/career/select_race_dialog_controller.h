/** @file select_race_dialog_controller.h The dialog "SelectRace": race kinds with their missions, today's challenges and the tournament days. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "career/select_race_dialog_context.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/race_origin.h"
#include "ui/dialog_controller.h"

namespace engine {
class GameObject;
}
struct LeagueConfig;

class SelectRaceDialogController : public DialogController {
public:
    static constexpr const char* kRaceItemTemplate = "Ui/Items/RaceTypeButton";

    bool isInit = false;
    EnumSelectRaceTab type = EnumSelectRaceTab::Races;
    int deltaDays = 0;
    int absMaxDelta = 1;
    RaceOrigin raceType = RaceOrigin::auto_;
    std::shared_ptr<SelectRaceDialogContext> context;
    engine::Handle<engine::GameObject> raceContent;
    engine::Handle<engine::GameObject> challengeContent;
    engine::Handle<engine::GameObject> tournamentContent;

    void Initialize(EnumSelectRaceTab tab);
    void UpdateTabs();
    void OnClickTabRaces();
    void OnClickTabChallenge();
    void OnClickTabTournament();
    void OnClickPrevDay();
    void OnClickNextDay();
    void OnClickRace();
    void OnClickGhostRace();
    void OnClickTimetrials();
    void OnClickDrag();
    void OnClickMassStartRace();
    void OnClickDrift();
    void OnClickStartStopRace();
    void OnClickDonuts();
    void OnClickChallenge(RaceChallengeButtonItemContext& button);
    void OnClickLeaderboardButton();
    void OnClickArenaButton();
    void OnClickToClose();
    void OnClose();
    void OnClickDebugRefreshMissionsSponsored();
    void UpdateButtonsRace();
    void UpdateButtonSeriesChallenge(bool rebuild);
    void CreateButtonsSeriesChallenge();
    void CreateButtonsSeriesTournament();
    void UpdateMarkers(bool flagsOnly);
    void UpdateTimer();

    /// The league and season headers the race selection dialogs share.
    static void UpdateLeagueProgress(SelectRaceDialogContext& context);
    static void UpdateSeasonButton(SelectRaceDialogContext& context);
    /// The silver a win pays at the player's league, the active silver booster included.
    static int WinSilver(const LeagueConfig* league);

    /// One row per button under the parent, its press named by the kind's title.
    static void ShowRaceRows(engine::GameObject& parent,
                             const std::vector<std::shared_ptr<RaceTypeButtonItemContext>>& buttons);
    /// The sign-in alert for a player not signed in (unless in debug), else the league board.
    static void OpenLeaderBoard();
    /// A race kind's localised title.
    static std::string TitleOf(RaceOrigin origin);

    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartStreetRace(RaceOrigin origin);
    void ShowChallengeRows();
    void ShowTournamentRows();
    void OnCloseAll(Events::Event&);
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
    engine::RoutineId launch_;
    std::vector<engine::Handle<engine::GameObject>> challengeRows_;
    std::vector<engine::Handle<engine::GameObject>> tournamentRows_;
};
