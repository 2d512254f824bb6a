/** @file select_tournament_dialog_controller.h The dialog "SelectTournament": the tournaments of today or of a browsed day, with the title timer. */
#pragma once

#include <memory>
#include <vector>

#include "config/event_records.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/dialog_controller.h"

class SelectTournamentDialogContext;
class SeriesTournamentButtonItemContext;
class TournamentController;

/// A day reset while the list is open brings the browsed day back to today, and the buttons are
/// rebuilt only at the next change of day or the next opening.
class SelectTournamentDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/SelectTournament";
    static constexpr const char* kRowTemplatePath = "Ui/Elements/SeriesTournamentButton";

    bool isInit = false;
    int deltaDays = 0;
    int absMaxDelta = 1;
    std::shared_ptr<SelectTournamentDialogContext> context;
    engine::Handle<TournamentController> dialog;
    /// Where the rows of the buttons go.
    engine::Handle<engine::GameObject> itemsParent;

    void Initialize();
    void OnClickPrevDay();
    void OnClickNextDay();
    void UpdateTabs();
    void OnClickToClose();
    void OnClose();
    void OnClickTournament(SeriesTournamentButtonItemContext& button);
    void UpdateButtonSeriesTournament(bool rebuild);
    void UpdateTournamentsData(const std::vector<const TournamentConfig*>& today);
    void UpdateTimer();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateButtonsSeriesTournament();
    void ShowRows();
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
    std::vector<engine::Handle<engine::GameObject>> rows_;
};
