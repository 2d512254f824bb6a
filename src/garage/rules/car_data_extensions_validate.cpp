/** @file car_data_extensions_validate.cpp Car record repair. */
#include "garage/rules/car_data_extensions_validate.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "profile/guid.h"

namespace CarDataExtensions {

bool Validate(DataModel::CarData& car) {
    bool changed = false;
    if (car.Id.empty()) {
        car.Id = NewGuid();
        changed = true;
    }
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    if (!stock) {
        Console::Error("[CarDataExtensions] car " + car.Id + " has a model the configuration does not know: " +
                       car.Model.value_or(""));
        return changed;
    }
    const auto clampField = [&changed](int& value, int low, int high) {
        const int fixed = std::clamp(value, low, std::max(low, high));
        if (fixed != value) {
            value = fixed;
            changed = true;
        }
    };
    clampField(car.Health, 0, stock->health);
    clampField(car.Fuel, 0, stock->fuel);
    clampField(car.Stars, 0, stock->starsMax > 0 ? stock->starsMax : car.Stars);
    if (changed) Console::Warning("[CarDataExtensions] car " + car.Id + " repaired");
    return changed;
}

}  // namespace CarDataExtensions
