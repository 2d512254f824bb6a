/** @file tournament_car_prepare_controller.h The dialog "TournamentCarPrepare": a copy of the car with its tournament card set, its cog against the tournament's window, the combo and the start. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competition/chain/car_prepare_dialog_base.h"
#include "config/event_records.h"
#include "profile/race_progress_data.h"

class TournamentCarPrepareSlot;

/// The copy's cards are the card set being edited; the record takes it only when a race starts,
/// and the profile's car never changes. Start is refused outside the cog window.
class TournamentCarPrepareController : public CarPrepareDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/TournamentCarPrepare";
    static constexpr const char* kPrerender = "Prerender";

    engine::Handle<engine::ui::Text> cogText, cogMinText, cogMaxText;
    std::vector<engine::Handle<TournamentCarPrepareSlot>> slots;
    /// The run's id: its record is looked up again on use.
    std::string tournamentId;
    TournamentConfig tournamentConfig;

    void Initialize(const DataModel::TournamentData& record, std::shared_ptr<DataModel::CarData> car);
    /// The card set being edited, one entry a slot.
    DataModel::CardSet CurrentCards() const;
    void SlotSelectionHandler(int index);
    void NextHandler() { OnClickStart(); }
    void CloseHandler() { Close(false); }
    void UpdateCog() override;

protected:
    void ShowSlot(int slotIndex, const std::string& cardId) override;
    engine::Routine StartRace() override;
};
