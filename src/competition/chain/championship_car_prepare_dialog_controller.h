/** @file championship_car_prepare_dialog_controller.h The dialog "ChampionshipCarPrepare": a copy of the chosen car with empty card slots, its cog against the event's bounds, and the start. */
#pragma once

#include <memory>
#include <vector>

#include "competition/chain/car_prepare_dialog_base.h"
#include "config/event_records.h"

class TournamentCarPrepareSlot;

class ChampionshipCarPrepareDialogController : public CarPrepareDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipCarPrepare";

    ChampionshipConfig config;
    std::vector<engine::Handle<TournamentCarPrepareSlot>> slots;
    engine::Handle<engine::ui::Text> minCogText, maxCogText;

    void Initialize(const ChampionshipConfig& event, std::shared_ptr<DataModel::CarData> carData);
    void SlotSelectionHandler(int index);
    void OnClickToMap();
    /// The event's entry, the last card set, event id and date; saved.
    void SaveChampionship();

protected:
    void UpdateCog() override;
    void ShowSlot(int slotIndex, const std::string& cardId) override;
    engine::Routine StartRace() override;
};
