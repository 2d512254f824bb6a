/** @file pvp_u_card_selection_dialog_controller.h The dialog "PvpUCardSelection": every card of the player's of one slot, against the rival's cog. */
#pragma once

#include "competition/chain/u_card_selection_dialog_base.h"
#include "profile/pvp_slot.h"

class PvpUCardSelectionDialogController : public UCardSelectionDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/PvpUCardSelection";

    PvpSlot slotData;
    int maxCog = 0;
    engine::Handle<engine::ui::Text> maxCogText;

    void Initialize(const PvpSlot& slot, int index, std::shared_ptr<DataModel::CarData> carData, CardSelected selected);

protected:
    int Bound() const override { return maxCog; }
};
