/** @file quick_race_stand_in.cpp Building and opening a quick race from the map stand-in. */
#include "race/screens/quick_race_stand_in.h"

#include "app/global_data.h"
#include "app/localization_manager.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/extensions.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/race_generators.h"
#include "race/race_data.h"
#include "race/screens/settings_race_dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace QuickRaceStandIn {

// Builds a quick race from the profile's active car and randomly drawn bots, then opens the race
// screen with it. MakeRace checks its inputs in turn and gives null with the reason in `error` at
// the first one that fails. StartNextRace logs that reason and still passes the null on, so
// StartRace is the one place where a failure becomes an error dialog. MapRaceRequests enters the
// same path from two flags in the user profile when the map starts.
std::shared_ptr<RaceData> MakeRace(std::string& error) {
    const auto& config = GlobalData::Configurations;
    const auto& profile = GlobalData::UserProfile;
    if (!config || !profile || !profile->UserProfileData) {
        error = "no configuration or profile";
        return nullptr;
    }
    auto player = UserProfileExtensions::GetActiveCar(*profile);
    if (!player) {
        error = "the player has no active car";
        return nullptr;
    }
    if (config->Bots.empty()) {
        error = "the configuration has no bots to race against";
        return nullptr;
    }
    RaceGenerators::Rivals rivals;
    // Three draws, with nothing here to keep the same bot from coming up twice. A bot whose car
    // cannot be converted is dropped, so the race gets one to three rivals and fails only with
    // none.
    for (int i = 0; i < 3; ++i) {
        auto car = ConfigurationsExtensions::ToCarData(Extensions::GetRandom(config->Bots));
        if (car) rivals.push_back(std::make_shared<RaceMember>(car, RaceMemberType::Bot));
    }
    if (rivals.empty()) {
        error = "no bot's car can be read";
        return nullptr;
    }
    // The start is counted after the input checks, so an attempt that fails those leaves the
    // counter alone. It is raised before the kind is asked for, and stays raised when no race
    // comes out of the switch.
    profile->UserProfileData->SettingsRaceButtonStartCounter += 1;
    const RaceOrigin kind = RaceGenerators::GetSettingsRaceOrigin();
    const ComplexityType complexity = RaceGenerators::GetSettingsRaceComplexity();
    using namespace RaceGenerators;
    std::shared_ptr<RaceData> race;
    switch (kind) {
        case RaceOrigin::CrowdRaces: race = GenerateRaceCrowdRaces(player, rivals, complexity, false, ""); break;
        case RaceOrigin::GhostRaces: race = GenerateGhostRun(player, rivals, complexity, false, ""); break;
        case RaceOrigin::TimeTrials: race = GenerateRaceTimeTrials(player, rivals, complexity, false, ""); break;
        case RaceOrigin::DragRacers: race = GenerateRaceDragRacers(player, rivals, complexity, false, ""); break;
        case RaceOrigin::DragNRace: race = GenerateDragNRace(player, rivals, complexity, false, ""); break;
        case RaceOrigin::DriftTrains: race = GenerateRaceDriftTrains(player, rivals, complexity, false); break;
        // A kind without a generator here leaves `race` null and ends in the error below.
        default: break;
    }
    if (!race) {
        error = "no " + ConvertUtils::ConvertToString(kind) + " race could be built";
        return nullptr;
    }
    race->ClearBonusPrizes();
    return race;
}

void StartRace(std::shared_ptr<RaceData> race) {
    UiController* ui = UiController::Instance();
    if (!ui) return;
    if (!race) {
        ui->ShowErrorDialog(LocalizationManager::Get("error_unknown"), "no race to start");
        return;
    }
    ui->ShowScreen(ScreenType::Race, race, true);
}

void StartNextRace() {
    std::string error;
    auto race = MakeRace(error);
    if (!race) Console::Error("(QuickRaceStandIn) " + error);
    StartRace(race);
}

void OpenSettings() {
    if (UiController* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::RACE_SETTINGS_DIALOG);
}

}  // namespace QuickRaceStandIn

// A retry goes before a next race: with both flags set only the retry runs, and `LoadNextRace`
// stays set for a later start of the map.
void MapRaceRequests::Start() {
    const auto& profile = GlobalData::UserProfile;
    if (!profile) return;
    if (profile->RetryCurrentRace) {
        // The flag is cleared before the race opens, so coming back to the map does not start the
        // race again.
        profile->RetryCurrentRace = false;
        QuickRaceStandIn::StartRace(profile->LastRaceData);
    } else if (profile->LoadNextRace) {
        profile->LoadNextRace = false;
        QuickRaceStandIn::StartNextRace();
    }
}
