/** @file car_fuel_utils.cpp Fuel regeneration, the and the fuel price. */
#include "garage/rules/car_fuel_utils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace CarFuelUtils {

namespace {

double Seconds(TimeSpan span) { return static_cast<double>(span.Ticks) / TimeSpan::TicksPerSecond; }

float RegenTime() {
    const float regen = ConfigurationsExtensions::GetConstantFloat("fuelRegenTime");
    if (regen <= 0) {
        static bool warned = false;
        if (!warned) Console::Warning("[CarFuelUtils] fuelRegenTime " + std::to_string(regen) + " is not above 0; fuel does not regenerate");
        warned = true;
    }
    return regen;
}

}  // namespace

float CarCheckFuel(DataModel::CarData& car) {
    const float regen = RegenTime();
    if (regen <= 0) return kNoneDue;
    const DateTime now = GameDateTime::UtcNow();
    // A clock set back must not hold the fuel for as long as it was set back.
    if (car.LastFuelUpdate > now) car.LastFuelUpdate = now;
    const double elapsed = Seconds(now - car.LastFuelUpdate.ToUniversalTime());
    const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(car);
    const int missing = row ? std::max(0, row->fuel - car.Fuel) : 0;
    const auto whole = static_cast<long long>(std::trunc(std::fabs(static_cast<float>(elapsed) / regen)));
    const int units = static_cast<int>(std::min<long long>(missing, whole));
    if (units > 0) {
        car.Fuel += units;
        car.LastFuelUpdate = now;
        // The next unit counts from now; the time beyond the whole units is dropped.
        return units < missing ? regen : kNoneDue;
    }
    const float left = regen - static_cast<float>(elapsed);
    return left > 0 ? left : kNoneDue;
}

float CheckRestoreFuel(const std::vector<std::shared_ptr<DataModel::CarData>>& cars) {
    float next = kNoneDue;
    for (const auto& car : cars)
        if (car) next = std::min(next, CarCheckFuel(*car));
    EventManager::DispatchEvent("CAR_FUEL_UPDATED");
    EventManager::DispatchEvent("SAVE_GAME");
    return next;
}

DataModel::Constants::ResourceItem GetRestoreResource(int curFuel, int maxFuel, int restoring, DateTime lastUpdate) {
    const float regen = std::trunc(ConfigurationsExtensions::GetConstantFloat("fuelRegenTime"));
    const double wait = restoring * static_cast<double>(regen) - Seconds(GameDateTime::UtcNow() - lastUpdate);
    const float f = curFuel < maxFuel ? 1.0f : 0.0f;
    const float perMinute = ConfigurationsExtensions::GetConstantFloat("gold_for_opening_per_min");
    const int amount = static_cast<int>(std::ceil(f * (perMinute * static_cast<float>(wait / 60))));
    // Units already due cost nothing; a negative price would pay the player.
    return {"gold", std::max(0, amount)};
}

}  // namespace CarFuelUtils
