/** @file championship_car_prepare_dialog_controller.cpp Preparing a car for a championship event and starting its run. */
#include "competition/chain/championship_car_prepare_dialog_controller.h"

#include "competition/chain/championship_car_selection_dialog_controller.h"
#include "competition/chain/championship_u_card_selection_dialog_controller.h"
#include "competition/chain/entry_chain_rules.h"
#include "competition/chain/tournament_car_prepare_slot.h"
#include "competition/championship/championship_leaders_board_dialog_controller.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "garage/panels/car_cog_panel.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "race/quick_race_launcher.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

// The event is stored first because the slots, the bounds and `UpdateCog` all read `config`. When
// `PrepareCopy` returns false, none of them is touched.
void ChampionshipCarPrepareDialogController::Initialize(const ChampionshipConfig& event,
                                                        std::shared_ptr<DataModel::CarData> carData) {
    config = event;
    if (!PrepareCopy(carData, "ChampionshipCarPrepare")) return;
    // The slots hold a handle instead of `this`, so a click that arrives after the dialog is gone
    // does nothing.
    const auto self = GetHandle<ChampionshipCarPrepareDialogController>();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (auto* slot = slots[i].Get()) {
            slot->Initialize(config, "", static_cast<int>(i));
            slot->clickHandler = [self](int index) {
                if (self) self->SlotSelectionHandler(index);
            };
        }
    if (auto* text = minCogText.Get()) text->text = EntryChainRules::MinText(config);
    if (auto* text = maxCogText.Get()) text->text = EntryChainRules::MaxText(config);
    UpdateCog();
    UpdateCombo();
}

// An index outside 0 to slots.size() - 1 is ignored; the sign is tested before the cast to an
// unsigned type.
void ChampionshipCarPrepareDialogController::ShowSlot(int slotIndex, const std::string& cardId) {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots.size()) return;
    if (auto* slot = slots[static_cast<std::size_t>(slotIndex)].Get()) slot->UpdateChampionshipWith(cardId);
}

// `canStart` is renewed before `ShowCanStart` is called. It depends on the event and `Cog()` only,
// so a missing panel does not change whether the race may start.
void ChampionshipCarPrepareDialogController::UpdateCog() {
    canStart = EntryChainRules::ChampionshipCanStart(config, Cog());
    if (auto* panel = cogPanel.Get(); panel && carDataCopy) panel->UpdateContext(*carDataCopy, nullptr, 0);
    ShowCanStart();
}

// The card dialog works with the prepared copy of the car. Its choice comes back with the slot
// number through `CardSelectedHandler`, again behind a handle in case this dialog has gone
// meanwhile.
void ChampionshipCarPrepareDialogController::SlotSelectionHandler(int index) {
    if (!UiController::IsInstantiated() || !carDataCopy) return;
    auto* dialog = UiController::Instance()->ShowDialog<ChampionshipUCardSelectionDialogController>(
        DialogNameConstants::CHAMPIONSHIP_U_CARD_SELECTION);
    if (!dialog) return;
    const auto self = GetHandle<ChampionshipCarPrepareDialogController>();
    dialog->Initialize(config, index, carDataCopy, [self](const DataModel::CarCardData* card, int slot) {
        if (self) self->CardSelectedHandler(card, slot);
    });
}

void ChampionshipCarPrepareDialogController::OnClickToMap() { EventManager::DispatchEvent("CLOSE_ALL_DIALOGS"); }

void ChampionshipCarPrepareDialogController::SaveChampionship() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || !carDataCopy) return;
    auto& p = *user->UserProfileData;
    p.ChampionshipLastUCardsSet = DataModel::CardSet(carDataCopy->UpgradeCards.begin(), carDataCopy->UpgradeCards.end());
    // The event id as decimal text, so id 12 is stored under "12". `ChampionshipLastID` takes the
    // same text and can be used to look up the entry in `ChampionshipSave`.
    const std::string key = std::to_string(config.id);
    // Read once, so the entry's start and `ChampionshipLastUpdate` hold the same moment.
    const DateTime now = GameDateTime::UtcNow();
    // For an event entered before, only the start time is replaced; whatever else its entry holds
    // is kept.
    if (auto it = p.ChampionshipSave.find(key); it != p.ChampionshipSave.end())
        it->second.start = now;
    else
        p.ChampionshipSave.emplace(key, DataModel::ChampionshipSaveData(now));
    p.ChampionshipLastUpdate = now;
    p.ChampionshipLastID = key;
    EventManager::DispatchEvent("SAVE_GAME");
}

// A routine that pauses at each splash and at the screenshot. The order is: cover the screen,
// build the race, close the dialogs beneath, record the run, then switch to the race screen.
engine::Routine ChampionshipCarPrepareDialogController::StartRace() {
    LogAppBasicEvent report(LogAppEventType::Tournament, std::nullopt, {},
                            {{"Id", config.id}, {"Slot", config.slot}, {"Status", "launched"}});
    EventManager::DispatchEvent(report);
    CarPrepareShared::RaceLoadingMusic();
    // The default splash comes first because the race, from which the later one is chosen, does
    // not exist yet; building it and closing dialogs then happen behind the splash.
    co_yield CarPrepareShared::ShowSplash(SplashScreenType::DEFAULT, true);

    auto race = RaceGenerators::GenerateChampionshipRace(config, carDataCopy);
    if (!race) {
        // The generator has reported the row; the run is not recorded.
        Console::Warning("[ChampionshipCarPrepare] event " + std::to_string(config.id) + " builds no race: nothing starts");
        // Nothing later on this path would take the splash down. The dialog stays open, since
        // `Close` is not reached.
        CarPrepareShared::HideSplash();
        co_return;
    }
    auto& engine = engine::Engine::Current();
    // These dialogs end with false; only this one, at the end, reports true for a started race.
    for (auto* board : engine.FindObjectsOfType<ChampionshipLeadersBoardDialogController>()) board->Close(false);
    for (auto* selection : engine.FindObjectsOfType<ChampionshipCarSelectionDialogController>())
        if (selection->IsListForm()) selection->Close(false);
    // Comes after the null check, so a race that could not be built leaves the profile's
    // championship record as it was.
    SaveChampionship();
    co_yield QuickRaceLauncher::ApplyScreenshotForPreloader(race);

    // The second splash is picked by the event's race type and is handed the race itself.
    co_yield CarPrepareShared::ShowSplash(EntryChainRules::ChampionshipSplash(config.raceType), true, race);

    const auto& user = GlobalData::UserProfile;
    // `SaveChampionship` has already asked for a save, but without this model; hence the second
    // "SAVE_GAME", which must follow the assignment.
    if (user && user->UserProfileData) user->UserProfileData->ActiveCarModel = carDataCopy->Model;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
    if (user) user->RetryCurrentChampionship = false;
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Race, race, true);
    Close(true);
}
