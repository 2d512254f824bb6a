/** @file arena_race_start_button_controller.cpp The league race's price, payment and launch. */
#include "competition/arena/arena_race_start_button_controller.h"

#include "competition/arena/arena_race_start.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "garage/screens/garage_screen_controller.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/quick_race_launcher.h"
#include "state/global_data.h"
#include "ui/dialog_utils.h"
#include "ui/ui_controller.h"

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;

// Sells a league race for one fuel. StartArenaRace checks the profile, the ownership of the
// garage's car and the fuel in that order, takes the payment and hands over to StartRace, which
// launches. OnEnable is a second way in: it repeats the last race on request, without the payment
// made here. The item built below serves the price label, the balance check and the alert, while
// the deduction uses its own -1, so a new price has to change both.
DataModel::Constants::ResourceItem OneFuel() {
    DataModel::Constants::ResourceItem fuel;
    fuel.Id = std::string(Ids::FUEL);
    fuel.Amount = 1;
    return fuel;
}

bool Owns(const UserData& user, const std::string& model) {
    for (const auto& car : user.Cars)
        if (car && car->Model.value_or("") == model) return true;
    return false;
}

}  // namespace

void ArenaRaceStartButtonController::Start() {
    if (auto* price = racePrice.Get()) price->UpdateWith(OneFuel());
}

void ArenaRaceStartButtonController::OnEnable() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->RetryCurrentRace) return;
    // The hub repeats the race when it is on the stack; one request makes one launch.
    if (UiController::IsInstantiated() && UiController::Instance()->GetOpenedScreen<ScreenController>(ScreenType::Map)) return;
    // Cleared before the launch, so enabling the button again does not repeat the race once more.
    user->RetryCurrentRace = false;
    StartRoutine(QuickRaceLauncher::RetryLastRace(false));
}

GarageScreenController* ArenaRaceStartButtonController::Garage() const {
    return gameObject().GetComponentInParent<GarageScreenController>();
}

void ArenaRaceStartButtonController::StartArenaRace() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    GarageScreenController* garage = Garage();
    // Without a garage above the button there is no car to compare, and the ownership check is
    // skipped.
    if (garage) {
        const std::string model = garage->player ? garage->player->Model.value_or("") : std::string();
        if (!Owns(*user, model)) {
            Console::Warning("[ArenaRaceStartButtonController] \"" + model + "\" is not the player's: no league race");
            return;
        }
    }
    const auto fuel = OneFuel();
    if (!UserProfileExtensions::IsEnoughResources(*user, fuel, 1)) {
        DialogUtils::ShowAlertDialogByCurrency(fuel);
        return;
    }
    UserProfileExtensions::AddResource(*user, fuel.Id, -1, kFuelSource, "");
    if (garage) garage->UpdateActiveCarModel();
    StartRace();
}

void ArenaRaceStartButtonController::StartRace() {
    // Prepare fills both fields by reference, so Launch may read them only afterwards. It refuses
    // only when there is no profile, a case StartArenaRace has ruled out before taking the fuel.
    if (!ArenaRaceStart::Prepare(settingsRaceType, settingsComplexity)) return;
    StartRoutine(QuickRaceLauncher::Launch(settingsRaceType, settingsComplexity, ArenaRaceStart::StartButtonCopy()));
}
