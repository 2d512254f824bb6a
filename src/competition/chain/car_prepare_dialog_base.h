/** @file car_prepare_dialog_base.h What both car preparations share: the car copy with empty slots, its cog, combo and start gate. */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"
#include "ui/dialog_controller.h"
#include "ui/splash_screen_type.h"

class CarCogPanel;
class UCardComboPanel;

/// Works on a copy of the car: the profile's car and its cards never change here. Closes with
/// false on "CLOSE_ALL_DIALOGS".
class CarPrepareDialogBase : public DialogController {
public:
    std::shared_ptr<DataModel::CarData> carDataCopy;
    bool canStart = false;

    engine::Handle<engine::ui::RawImage> carPicture;
    engine::Handle<engine::ui::Text> carNameText;
    engine::Handle<UCardComboPanel> comboPanel;
    engine::Handle<CarCogPanel> cogPanel;
    engine::Handle<engine::GameObject> canStartPanel, cannotStartPanel;

    /// Refused while the cog breaks the mode's rule, and while a start is running.
    void OnClickStart();
    bool IsStarting() const { return starting_; }
    /// The copy's cog with the player's cards of its ids.
    int Cog() const;
    void UpdateCombo();
    /// Called with the card chosen for a slot, or none to empty `slotIndex`.
    void CardSelectedHandler(const DataModel::CarCardData* card, int slotIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The copy with every slot empty; false without a car (logged), the dialog then closed false.
    bool PrepareCopy(const std::shared_ptr<DataModel::CarData>& car, const std::string& who);
    void ShowCanStart();
    virtual void UpdateCog() = 0;
    virtual void ShowSlot(int slotIndex, const std::string& cardId) = 0;
    virtual engine::Routine StartRace() = 0;

private:
    engine::Routine RunStart();
    void OnCloseAllDialogs(Events::Event& e);
    bool starting_ = false;
};

namespace CarPrepareShared {

/// The loading splash of the kind, forced, with the race; none without a splash controller.
engine::Routine ShowSplash(SplashScreenType type, bool forced, std::any data = {});
void HideSplash();
void RaceLoadingMusic();
/// The map rule of the card selections and the PvP preparation: over the map every dialog
/// closes; elsewhere the map opens behind the black splash first.
void ToMapOrHome();

}  // namespace CarPrepareShared
