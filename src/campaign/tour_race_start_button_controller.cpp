/** @file tour_race_start_button_controller.cpp The mission race's payment and its launch sequence. */
#include "campaign/tour_race_start_button_controller.h"

#include <string>

#include "audio/audio_controller.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "garage/screens/garage_screen_controller.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/race_generators.h"
#include "race/quick_race_launcher.h"
#include "state/global_data.h"
#include "ui/dialog_utils.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;

// Checks the fuel for a tour race, builds the race behind a splash and opens the race screen, or
// does the same with the profile's last race. StartTourRace makes the checks and then starts
// StartTourRaceRoutine, which takes the fuel and stores the race as LastRaceData.
// RestartTourRaceRoutine reads that stored race back and charges nothing. Both routines save,
// report the launch and wait at each splash or scene step before going on.
DataModel::Constants::ResourceItem OneFuel() {
    DataModel::Constants::ResourceItem fuel;
    fuel.Id = std::string(Ids::FUEL);
    // The price display, the check and the dialog share this amount, but the routine takes its own
    // literal -1; a new price has to be set in both places.
    fuel.Amount = 1;
    return fuel;
}

void RaceLoadingMusic() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::RaceLoading, false);
}

// The data is taken by value so that it lives in the routine's own frame while the splash is
// awaited. Without a splash controller the routine ends at once and the launch goes on.
engine::Routine ShowSplash(SplashScreenType type, std::any data = {}) {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(type, true, std::move(data));
}

void ReportLaunch(const RaceData& race) {
    LogAppBasicEvent report(LogAppEventType::Race, std::nullopt, {}, TourRaceStartButtonController::LaunchParameters(race));
    EventManager::DispatchEvent(report);
}

void OpenRace(const std::shared_ptr<RaceData>& race) {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Race, race, false);
}

std::string RaceTypeName(RaceType type) {
    for (const auto& [value, name] : kRaceTypeNames)
        if (value == type) return std::string(name);
    // A type that is not in kRaceTypeNames is reported as Regular.
    return "Regular";
}

}  // namespace

void TourRaceStartButtonController::Start() {
    if (auto* price = racePrice.Get()) price->UpdateWith(OneFuel());
}

LogAppBasicEvent::Table TourRaceStartButtonController::LaunchParameters(const RaceData& race) {
    return QuickRaceLauncher::LaunchParameters(RaceTypeName(race.Type), race, QuickRaceLaunchCopy::HubSettings());
}

void TourRaceStartButtonController::StartTourRace() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    // Outside a garage this is null, and the button falls back on the tourConfig it already holds.
    GarageScreenController* garage = gameObject().GetComponentInParent<GarageScreenController>();
    // The tour garage hands its mission on.
    if (garage && garage->tourConfig) tourConfig = garage->tourConfig;
    if (!tourConfig) {
        Console::Warning("[TourRaceStartButtonController] no mission to start: the garage was opened without one");
        return;
    }
    const auto fuel = OneFuel();
    if (!UserProfileExtensions::IsEnoughResources(*user, fuel, 1)) {
        DialogUtils::ShowAlertDialogByCurrency(fuel);
        return;
    }
    // This comes before the routine starts because the routine asks for the active car when it
    // generates the race.
    if (garage) garage->UpdateActiveCarModel();
    StartRoutine(StartTourRaceRoutine(*tourConfig));
}

void TourRaceStartButtonController::OnRestart() { StartRoutine(RestartTourRaceRoutine()); }

// The mission is a copy, so a later change of tourConfig cannot reach a launch that is waiting.
// The fuel is not checked again here; a direct caller has to do that first.
engine::Routine TourRaceStartButtonController::StartTourRaceRoutine(TourConfig mission) {
    // A copy rather than a reference keeps the routine on the same profile across its waits.
    const auto user = GlobalData::UserProfile;
    if (!user) co_return;
    RaceLoadingMusic();
    co_yield ShowSplash(SplashScreenType::RIVALS_LOAD);
    std::shared_ptr<RaceData> race = RaceGenerators::GenerateRace(mission, UserProfileExtensions::GetActiveCar(*user));
    // The fuel pays for a race, so it is taken only once one is built. A generator that cannot build its
    // race has said why; the race screen gets an empty race.
    if (race)
        UserProfileExtensions::AddResource(*user, std::string(Ids::FUEL), -1, kFuelSource, "");
    else
        race = std::make_shared<RaceData>();
    // Stored before the save event, so that the fuel taken and the race a restart will need go out
    // together. From here on race is never null.
    user->LastRaceData = race;
    EventManager::DispatchEvent("SAVE_GAME");
    ReportLaunch(*race);
    co_yield QuickRaceLauncher::ApplyScreenshotForPreloader(race);
    // A launch that follows another race unloads the scenes first. Both flags are then reset so
    // that they do not affect the next launch.
    if (user->LoadNextRace || user->RetryCurrentRace) {
        co_yield UiController::UnloadScenes();
        user->LoadNextRace = false;
        user->RetryCurrentRace = false;
        race->ClearBonusPrizes();
    }
    co_yield ShowSplash(SplashScreenType::TOUR, race);
    OpenRace(race);
}

engine::Routine TourRaceStartButtonController::RestartTourRaceRoutine() {
    const auto user = GlobalData::UserProfile;
    if (!user) co_return;
    RaceLoadingMusic();
    co_yield ShowSplash(SplashScreenType::RIVALS_LOAD);
    const std::shared_ptr<RaceData> race = user->LastRaceData;
    if (!race) {
        Console::Warning("[TourRaceStartButtonController] a restart without a last race: nothing to repeat");
        // The splash was raised above and no race screen will follow, so it has to be taken down
        // here.
        if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive()) co_yield splash->Hide();
        co_return;
    }
    // This is the same object the profile holds, so the bonus prizes are gone from the stored race
    // as well, before the save event.
    race->ClearBonusPrizes();
    EventManager::DispatchEvent("SAVE_GAME");
    ReportLaunch(*race);
    co_yield QuickRaceLauncher::ApplyScreenshotForPreloader(race);
    co_yield ShowSplash(SplashScreenType::TOUR, race);
    // The scenes are unloaded only after the tour splash has been shown, and the race opens last.
    co_yield UiController::UnloadScenes();
    OpenRace(race);
}
