/** @file restore_health_controller.cpp The price and purchase of a repair. */
#include "garage/screens/restore_health_controller.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_utils.h"

namespace {

// Prices a repair of all the missing health in silver and carries it out. Initialize fills the
// price view and the health text, and RestoreFull works the same sum out again from the car before
// charging. A car without a configuration row has a maximum of 0, so its price is 0 and the repair
// returns early.
int MaxHealth(const DataModel::CarData& car) {
    const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(car);
    return row ? row->health : 0;
}

}  // namespace

void RestoreHealthController::Initialize(std::shared_ptr<DataModel::CarData> car) {
    carData = std::move(car);
    if (!carData) return;
    const int maxHealth = MaxHealth(*carData);
    // At 70 of 100 health, 30 points are missing; with a restore price of 2 per point the view
    // shows 60 silver. Health above the maximum counts as nothing missing.
    const int missing = std::max(0, maxHealth - carData->Health);
    if (auto* view = priceUi.Get())
        view->UpdateWith({"silver", missing * ConfigurationsExtensions::GetConstantInt("healthPointRestorePrice")});
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<RestoreHealthContext>())
            context->HealthText = std::to_string(carData->Health) + "/" + std::to_string(maxHealth);
}

void RestoreHealthController::RestoreFull() {
    if (!carData || !GlobalData::UserProfile) return;
    const int maxHealth = MaxHealth(*carData);
    // Past this point the missing amount is at least 1.
    if (carData->Health >= maxHealth) return;
    const int missing = maxHealth - carData->Health;
    const DataModel::Constants::ResourceItem price{
        "silver", missing * ConfigurationsExtensions::GetConstantInt("healthPointRestorePrice")};
    auto& user = *GlobalData::UserProfile;
    if (UserProfileExtensions::GetResource(user, price.Id) < price.Amount) {
        DialogUtils::ShowAlertDialogByCurrency(price);
        return;
    }
    // The silver goes first, then the health rises, and the events follow once both are in place,
    // so listeners and the save find the finished state.
    UserProfileExtensions::RemoveResource(user, price, "garage", carData->Model.value_or(""));
    carData->Health += missing;
    EventManager::DispatchEvent("CAR_HEALTH_UPDATED");
    EventManager::DispatchEvent("SAVE_GAME");
    Close(std::any(1));
}
