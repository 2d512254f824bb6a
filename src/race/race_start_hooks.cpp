/** @file race_start_hooks.cpp Setting the hooks of the tutorial and garage screens that start a race. */
#include "race/race_start_hooks.h"

#include "garage/screens/car_selection_donuts_controller.h"
#include "garage/screens/testdrive_controller.h"
#include "race/generation/race_generators.h"
#include "race/quick_race_launcher.h"
#include "race/race_data.h"
#include "tutorial/tutorial_first_claim_car_screen_controller.h"

namespace RaceStartHooks {

// Assigns each screen's static hook a function that forwards to the race generators, the race
// itself or the launcher, so the screens can start races without including those headers. The
// hooks have to be set before a screen calls them; a second call assigns the same functions again.
void Install() {
    TutorialFirstClaimCarScreenController::GenerateRaceTutorial = RaceGenerators::GenerateRaceTutorial;
    TutorialFirstClaimCarScreenController::PrerenderCars = [](const RaceData& race) { return race.PrerenderCars(); };
    TestdriveController::GenerateRace = [](const TestDriveConfig& row) { return RaceGenerators::GenerateRace(row); };
    CarSelectionDonutsController::GenerateFilterDonuts = RaceGenerators::GenerateFilterDonuts;
    CarSelectionDonutsController::StartDonutsGame = [](DonutsData data) { return QuickRaceLauncher::StartDonuts(data); };
}

}  // namespace RaceStartHooks
