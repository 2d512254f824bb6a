/** @file tournament_car_selection_controller.h The dialog "TournamentCarSelection": the cars the tournament admits, one per model, the strongest first. */
#pragma once

#include <memory>
#include <vector>

#include "config/event_records.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "profile/race_progress_data.h"
#include "ui/dialog_controller.h"

class TournamentCarItem;

/// Next with no car selected does nothing.
class TournamentCarSelectionController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/TournamentCarSelection";

    engine::Handle<engine::GameObject> itemsParent;
    std::shared_ptr<DataModel::TournamentData> tournament;
    TournamentConfig tournamentConfig;
    std::vector<engine::Handle<TournamentCarItem>> items;

    void Initialize();
    void FilterCars();
    void OnCarClickHandler(TournamentCarItem& item);
    void NextHandler();
    void CloseHandler();
};
