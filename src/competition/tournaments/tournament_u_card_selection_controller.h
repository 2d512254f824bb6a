/** @file tournament_u_card_selection_controller.h The dialog "TournamentUCardSelection": the player's cards of one slot within the tournament's part rules, by cog gain. */
#pragma once

#include <memory>
#include <string>

#include "competition/chain/u_card_selection_dialog_base.h"
#include "config/event_records.h"

/// Reads the preparation's copy, whose cards are the card set, and never writes it: install or
/// uninstall goes back through the callback.
class TournamentUCardSelectionController : public UCardSelectionDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/TournamentUCardSelection";

    TournamentConfig tournament;

    void Initialize(const TournamentConfig& rules, int index, std::shared_ptr<DataModel::CarData> prepared,
                    CardSelected selected);

protected:
    int Bound() const override { return 0; }

private:
    void FitlerUCards();
};
