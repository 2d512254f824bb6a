/** @file tournament_car_prepare_controller.cpp Preparing a car's tournament card set and starting the tournament race. */
#include "competition/tournaments/tournament_car_prepare_controller.h"

#include "competition/chain/tournament_car_prepare_slot.h"
#include "competition/tournaments/tournament_u_card_selection_controller.h"
#include "competition/tournaments/tournament_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "garage/panels/car_cog_panel.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "race/generation/race_generators.h"
#include "race/quick_race_launcher.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

namespace {

// Edits a tournament card set on a copy of the car and starts the race with it. Initialize lays
// the run's stored cards over the copy and fills the slots; a click on a slot opens the card
// selection, whose choice comes back to CardSelectedHandler. UpdateCog measures the copy against
// the tournament's cog window and sets canStart. StartRace is a coroutine that builds the race
// from the copy, records the set in the run, saves and switches to the race screen.
SplashScreenType RaceSplash(const std::string& raceType) {
    if (raceType == "race") return SplashScreenType::RACE_CROWD_SERIES;
    if (raceType == "dragnrace") return SplashScreenType::RACE_DRAGNRACE_SERIES;
    // Any race type other than the two above gets the drag splash.
    return SplashScreenType::RACE_DRAG_SERIES;
}

}  // namespace

// The stored cards must be in the copy before the slots and UpdateCog read it. When PrepareCopy
// returns false, nothing is filled in.
void TournamentCarPrepareController::Initialize(const DataModel::TournamentData& record, std::shared_ptr<DataModel::CarData> car) {
    if (!PrepareCopy(car, "TournamentCarPrepareController")) return;
    tournamentId = record.TournamentID.value_or("");
    if (const TournamentConfig* row = TournamentUtils::FindConfig(tournamentId)) tournamentConfig = *row;
    const DataModel::CardSet stored = TournamentUtils::StoredSet(record, carDataCopy->Model.value_or(""));
    // The shorter set ends the loop: with 6 entries in the copy and 4 stored, indexes 0 to 3 are
    // replaced and 4 and 5 stay as they were.
    for (std::size_t i = 0; i < carDataCopy->UpgradeCards.size() && i < stored.size(); ++i) carDataCopy->UpgradeCards[i] = stored[i];
    const auto self = GetHandle<TournamentCarPrepareController>();
    for (std::size_t j = 0; j < slots.size(); ++j)
        if (auto* slot = slots[j].Get()) {
            const std::string id = j < carDataCopy->UpgradeCards.size() ? carDataCopy->UpgradeCards[j].value_or("") : "";
            slot->Initialize(tournamentConfig, id, static_cast<int>(j));
            // The slot holds a handle instead of a raw pointer, so a click after this dialog is
            // gone does nothing.
            slot->clickHandler = [self](int index) {
                if (self) self->SlotSelectionHandler(index);
            };
        }
    if (auto* text = cogMinText.Get()) text->text = tournamentConfig.cogMin > 0 ? "MIN " + std::to_string(tournamentConfig.cogMin) : "";
    if (auto* text = cogMaxText.Get()) text->text = tournamentConfig.cogMax > 0 ? "MAX " + std::to_string(tournamentConfig.cogMax) : "";
    UpdateCog();
    UpdateCombo();
}

// Without a copy the result still has kSlotCount entries, all empty, so callers can index it by
// slot.
DataModel::CardSet TournamentCarPrepareController::CurrentCards() const {
    if (!carDataCopy) return DataModel::CardSet(DataModel::CarData::kSlotCount);
    return {carDataCopy->UpgradeCards.begin(), carDataCopy->UpgradeCards.end()};
}

void TournamentCarPrepareController::UpdateCog() {
    if (!carDataCopy) return;
    const int cog = Cog();
    // The same car with an empty set gives the base, so the label shows only what the cards add.
    const int base = TournamentUtils::Cog(*carDataCopy, DataModel::CardSet(carDataCopy->UpgradeCards.size()));
    if (auto* text = cogText.Get()) text->text = TournamentUtils::CogText(cog, cog - base);
    // Both limits are inclusive, and a limit below 1 counts as none. With a minimum of 300 and a
    // maximum of 400, a cog of 400 may start and 401 may not; with a maximum of 0, 401 may.
    canStart = (tournamentConfig.cogMin < 1 || cog >= tournamentConfig.cogMin) && (tournamentConfig.cogMax < 1 || cog <= tournamentConfig.cogMax);
    if (auto* panel = cogPanel.Get()) panel->UpdateContext(*carDataCopy, nullptr, 0);
    ShowCanStart();
}

void TournamentCarPrepareController::ShowSlot(int slotIndex, const std::string& cardId) {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots.size()) return;
    if (auto* slot = slots[static_cast<std::size_t>(slotIndex)].Get()) slot->UpdateWith(cardId);
}

// The dialog gets the edited copy, not the player's car, so its choice is made against the cards
// now in the slots.
void TournamentCarPrepareController::SlotSelectionHandler(int index) {
    auto* p = GlobalData::Profile();
    if (!p || !carDataCopy || !UiController::IsInstantiated()) return;
    auto* dialog = UiController::Instance()->ShowDialog<TournamentUCardSelectionController>(DialogNameConstants::TOURNAMENT_U_CARD_SELECTION);
    if (!dialog) return;
    const auto self = GetHandle<TournamentCarPrepareController>();
    dialog->Initialize(tournamentConfig, index, carDataCopy, [self](const DataModel::CarCardData* card, int slot) {
        if (self) self->CardSelectedHandler(card, slot);
    });
}

// The row comes from the profile's CurrentTournamentID, and without a row or a copy it ends before
// any splash is shown.
engine::Routine TournamentCarPrepareController::StartRace() {
    auto* p = GlobalData::Profile();
    const TournamentConfig* row = p ? TournamentUtils::FindConfig(p->CurrentTournamentID) : nullptr;
    if (!row || !carDataCopy) {
        Console::Warning("[TournamentCarPrepareController] tournament " + (p ? p->CurrentTournamentID : std::string()) +
                         " has no row: no race");
        co_return;
    }
    // A copy of the row lives in the coroutine, so the steps after each wait do not lean on the
    // table's pointer.
    const TournamentConfig config = *row;
    CarPrepareShared::RaceLoadingMusic();
    co_yield CarPrepareShared::ShowSplash(SplashScreenType::RIVALS_LOAD, true);
    // The profile is fetched again because it may have changed while the splash was awaited.
    p = GlobalData::Profile();
    auto record = p ? UserProfileExtensions::GetCurrentTournamentData(*p, "", 0) : nullptr;
    if (!record) co_return;
    const DataModel::CardSet cards = CurrentCards();
    record->lastUCardsSet = cards;
    // The copy carries the set, so the race is made with it and the player's car keeps its own.
    auto race = RaceGenerators::GenerateRace(config, *record, carDataCopy);
    if (!race) {
        Console::Warning("[TournamentCarPrepareController] tournament " + std::to_string(config.id) + " builds no race: nothing starts");
        CarPrepareShared::HideSplash();
        co_return;
    }
    // The set is kept by car model, so another race with the same model replaces its earlier
    // entry.
    record->UsedUCards[carDataCopy->Model.value_or("")] = cards;
    EventManager::DispatchEvent("SAVE_GAME");
    co_yield QuickRaceLauncher::ApplyScreenshotForPreloader(race);
    co_yield CarPrepareShared::ShowSplash(RaceSplash(config.raceType), true, race);
    // The race screen is requested before this dialog closes.
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Race, race, true);
    Close(true);
}
