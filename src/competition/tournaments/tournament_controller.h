/** @file tournament_controller.h The dialog "Tournament": one tournament's rules, the run's wins, losses and crate, its start, next race and stop. */
#pragma once

#include <memory>
#include <string>

#include "config/event_records.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "profile/race_progress_data.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"

class SelectTournamentDialogController;
class SeriesTournamentButtonItemContext;
class TournamentContext;

/// Start, paid start and next race do nothing while the tournament is locked, so a past or later
/// day's record never runs.
class TournamentController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Tournament";

    bool isInit = false;
    engine::Handle<SelectTournamentDialogController> tournamentSelect;
    std::shared_ptr<TournamentContext> context;
    TournamentConfig config;
    /// Taken again before each use: a stored record lives in the profile's list, which moves.
    std::shared_ptr<DataModel::TournamentData> data;
    int deltaDays = 0;
    int loseCount = 0, loseMax = 0;
    DataModel::Constants::ResourceItem resource;
    /// The panel bound to the button's view model.
    engine::Handle<engine::GameObject> rulesPanel;

    void Initialize(SelectTournamentDialogController* list, std::shared_ptr<SeriesTournamentButtonItemContext> button);
    void UpdateContext();
    bool CheckFreeCarsToTournament() const;
    void OnClickStart();
    void OnClickStartByGold();
    void OnClickNext();
    void OnClickStop();
    void ClearLinks();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TakeData();
    void Begin();
    bool hasConfig_ = false;
};
