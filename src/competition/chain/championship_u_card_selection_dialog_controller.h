/** @file championship_u_card_selection_dialog_controller.h The dialog "ChampionshipUCardSelection": the player's cards of one slot that the event admits, one a frame. */
#pragma once

#include <string>
#include <vector>

#include "competition/chain/u_card_selection_dialog_base.h"
#include "config/event_records.h"

class ChampionshipUCardSelectionDialogController : public UCardSelectionDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipUCardSelection";

    ChampionshipConfig config;
    /// The cards offered by id, in display order.
    std::vector<std::string> inventory;

    void Initialize(const ChampionshipConfig& event, int index, std::shared_ptr<DataModel::CarData> carData,
                    CardSelected selected);

protected:
    int Bound() const override { return 0; }

private:
    engine::Routine ShowItems();
};
