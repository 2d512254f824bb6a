/** @file car_prepare_dialog_base.cpp The car copy, its cog and combo, the slots' cards and the start gate. */
#include "competition/chain/car_prepare_dialog_base.h"

#include <vector>

#include "audio/audio_controller.h"
#include "config/car_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/rules/car_utils.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace CarPrepareShared {

// Holds what the car preparations share: a working copy of a car whose card slots are filled and
// emptied, and a start that runs one at a time. PrepareCopy has to come first, since without the
// copy the cog is 0 and chosen cards are ignored. A chosen card is written to the copy, after
// which the derived dialog redraws the slot and recounts the cog. The free helpers handle the
// splash, the loading music and the way back to the map.
engine::Routine ShowSplash(SplashScreenType type, bool forced, std::any data) {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(type, forced, std::move(data));
}

void HideSplash() {
    if (SplashScreenController::IsInstantiated()) SplashScreenController::Instance()->HideImmidiately();
}

void RaceLoadingMusic() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::RaceLoading, false);
}

namespace {

// The splash is awaited first so that the map opens behind it; the dialogs are told to close last,
// after the screen change was requested.
engine::Routine Home() {
    co_yield CarPrepareShared::ShowSplash(SplashScreenType::BLACK, false);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

}  // namespace

void ToMapOrHome() {
    UiController* ui = UiController::InstanceIfAny();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    if (top && top->Type == ScreenType::Map) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    // Runs on the shared runner and not on a dialog, because the routine closes the listening
    // dialogs, possibly the caller among them.
    RoutineUtils::Start(Home());
}

}  // namespace CarPrepareShared

void CarPrepareDialogBase::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CarPrepareDialogBase::OnCloseAllDialogs));
}

void CarPrepareDialogBase::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CarPrepareDialogBase::OnCloseAllDialogs));
}

void CarPrepareDialogBase::OnCloseAllDialogs(Events::Event&) { Close(false); }

bool CarPrepareDialogBase::PrepareCopy(const std::shared_ptr<DataModel::CarData>& car, const std::string& who) {
    if (!car) {
        Console::Warning("[" + who + "] no car to prepare: the dialog closes");
        Close(false);
        return false;
    }
    carDataCopy = std::make_shared<DataModel::CarData>(DataModel::CarData::Copy(*car));
    // The slots start empty whatever the car has installed, so a cog read right after this counts
    // no cards.
    carDataCopy->UpgradeCards.fill(std::nullopt);
    if (auto* picture = carPicture.Get()) picture->texture = CarUtils::GetCarRender(carDataCopy.get());
    if (auto* name = carNameText.Get())
        name->text = carDataCopy->Model ? LocalizationManager::Get("car_" + *carDataCopy->Model) : std::string();
    return true;
}

// Gives 0 when the configuration, the copy or its model is missing, or when the model has no row
// in the configuration.
int CarPrepareDialogBase::Cog() const {
    const Configurations* configs = GlobalData::Configurations.get();
    if (!configs || !carDataCopy || !carDataCopy->Model) return 0;
    const auto it = configs->Cars_dic.find(*carDataCopy->Model);
    if (it == configs->Cars_dic.end()) return 0;
    const std::vector<std::optional<std::string>> ids(carDataCopy->UpgradeCards.begin(), carDataCopy->UpgradeCards.end());
    return CarDataExtensions::CalculateCogPlayer(*it->second, carDataCopy->Stars, ids);
}

void CarPrepareDialogBase::ShowCanStart() {
    if (auto* panel = canStartPanel.Get()) panel->SetActive(canStart);
    if (auto* panel = cannotStartPanel.Get()) panel->SetActive(!canStart);
}

void CarPrepareDialogBase::UpdateCombo() {
    if (auto* panel = comboPanel.Get(); panel && carDataCopy) panel->UpdateCombo(*carDataCopy);
}

// A card goes to the slot its own type names, and slotIndex counts only when there is no card or
// it has no id. A card whose type maps to slot 2 lands in slot 2 even if slotIndex is 0, replacing
// what was there. A card that fits no slot returns early and changes nothing. A slotIndex out of
// range empties no slot, but the cog and the combo are still refreshed.
void CarPrepareDialogBase::CardSelectedHandler(const DataModel::CarCardData* card, int slotIndex) {
    if (!carDataCopy) return;
    if (card && card->Id) {
        const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(*card->Id);
        const int target = row ? CarUpgradeCardsConfig::GetSlotIndex(row->type) : -1;
        if (target < 0 || target >= static_cast<int>(DataModel::CarData::kSlotCount)) {
            Console::Warning("[CarPrepare] card " + *card->Id + " fits no slot: nothing installed");
            return;
        }
        carDataCopy->UpgradeCards[static_cast<std::size_t>(target)] = *card->Id;
        ShowSlot(target, *card->Id);
    } else if (slotIndex >= 0 && slotIndex < static_cast<int>(DataModel::CarData::kSlotCount)) {
        carDataCopy->UpgradeCards[static_cast<std::size_t>(slotIndex)] = std::nullopt;
        ShowSlot(slotIndex, "");
    }
    UpdateCog();
    UpdateCombo();
}

void CarPrepareDialogBase::OnClickStart() {
    if (!canStart || starting_) return;
    // Set before the routine begins, so a second click finds the gate shut.
    starting_ = true;
    StartRoutine(RunStart());
}

engine::Routine CarPrepareDialogBase::RunStart() {
    co_yield StartRace();
    // A start that ended short leaves the dialog open for another try.
    starting_ = false;
}
