/** @file pvp_car_prepare_dialog_controller.h The dialog "PvPCarPrepare": the player's car of the rival's model with empty card slots, its cog against the rival's, the stake and the start. */
#pragma once

#include <memory>
#include <vector>

#include "competition/chain/car_prepare_dialog_base.h"
#include "profile/pvp_slot.h"

class PvpCarPrepareSlotItemController;

/// Opened from a rival card with the rival and the player's car of its model.
class PvpCarPrepareDialogController : public CarPrepareDialogBase {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/PvPCarPrepare";

    PvpSlot slotData;
    int maxCog = 0;
    std::vector<engine::Handle<PvpCarPrepareSlotItemController>> slots;
    engine::Handle<engine::ui::Text> maxCogText;
    std::vector<engine::Handle<engine::ui::Text>> rateTexts;
    std::vector<engine::Handle<engine::ui::Image>> rateImages;

    void Initialize(const PvpSlot& slotData, std::shared_ptr<DataModel::CarData> car);
    void UpdateMaxCog();
    void UpdateRateInButtons();
    void SlotSelectionHandler(int index);
    void OnClickToMap();

protected:
    void UpdateCog() override;
    void ShowSlot(int slotIndex, const std::string& cardId) override;
    engine::Routine StartRace() override;
};
