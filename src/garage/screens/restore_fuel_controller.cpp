/** @file restore_fuel_controller.cpp Prices and purchases of fuel. */
#include "garage/screens/restore_fuel_controller.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "garage/rules/car_fuel_utils.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_utils.h"

// Shows what one unit and a full tank cost, and takes the payment for either. Initialize stores
// the car and UpdateUI copies its fuel into curFuel and maxFuel, which the prices and purchases
// are then worked out from. Both buttons end in Restore, whose result decides whether the dialog
// refreshes or closes.
void RestoreFuelController::Initialize(std::shared_ptr<DataModel::CarData> car) {
    carData = std::move(car);
    UpdateUI();
}

void RestoreFuelController::UpdateUI() {
    if (!carData) return;
    const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(*carData);
    curFuel = carData->Fuel;
    // A car without a configuration row gets a maximum of 0, which makes Restore refuse it.
    maxFuel = row ? row->fuel : 0;
    // At 3 of 10 units the first view prices 1 unit and the second prices 7.
    if (auto* one = priceOneUi.Get()) one->UpdateWith(CarFuelUtils::GetRestoreResource(curFuel, maxFuel, 1, carData->LastFuelUpdate));
    if (auto* full = priceFullUi.Get())
        full->UpdateWith(
            CarFuelUtils::GetRestoreResource(curFuel, maxFuel, std::max(0, maxFuel - curFuel), carData->LastFuelUpdate));
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<RestoreFuelContext>())
            context->FuelText = std::to_string(curFuel) + "/" + std::to_string(maxFuel);
}

bool RestoreFuelController::Restore(int units) {
    if (!carData || !GlobalData::UserProfile || curFuel >= maxFuel) return false;
    const auto price = CarFuelUtils::GetRestoreResource(curFuel, maxFuel, units, carData->LastFuelUpdate);
    auto& user = *GlobalData::UserProfile;
    // Payment is checked before anything changes, so a refusal leaves car and resources as they
    // were.
    if (UserProfileExtensions::GetResource(user, price.Id) < price.Amount) {
        DialogUtils::ShowAlertDialogByCurrency(price);
        return false;
    }
    UserProfileExtensions::RemoveResource(user, price, "car_fuel_service", "fuel");
    // curFuel still holds the old amount after this; RestoreOne calls UpdateUI to catch up.
    carData->Fuel += units;
    carData->LastFuelUpdate = GameDateTime::UtcNow();
    EventManager::DispatchEvent("CAR_FUEL_UPDATED");
    EventManager::DispatchEvent("SAVE_GAME");
    return true;
}

void RestoreFuelController::RestoreOne() {
    if (Restore(1)) UpdateUI();
}

void RestoreFuelController::RestoreFull() {
    if (Restore(std::max(0, maxFuel - curFuel))) Close(std::any(1));
}
