/** @file car_data_extensions_validate.cpp Car record repair. */
#include "garage/rules/car_data_extensions_validate.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "garage/rules/car_data_extensions_skills.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/guid.h"

namespace CarDataExtensions {

// Repairs one car record in place and reports whether it had to. The id comes first, so that even
// a car kept untouched for its model has one, and the log can name it. Only with an active stock
// row do the later steps run: part types are filtered, skill levels clamped, then health, fuel and
// stars held within that row's bounds. These steps share the `changed` flag, which also decides
// whether the repair is logged.
bool Validate(DataModel::CarData& car) {
    bool changed = false;
    if (car.Id.empty()) {
        car.Id = NewGuid();
        changed = true;
    }
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    // A configuration that drops or pauses a model for a day must not delete a saved car.
    if (!stock || stock->active <= 0) {
        Console::Error("[CarDataExtensions] car " + car.Id + " has a model the configuration does not know or " +
                       "has switched off; it is kept as it is: " + car.Model.value_or(""));
        return changed;
    }
    const auto parts = car.ExternalParts.size();
    std::erase_if(car.ExternalParts, [](const DataModel::ExternalPartData& p) { return !IsKnownPartType(p.PartType); });
    if (car.ExternalParts.size() != parts) changed = true;
    const int levelMax = GetSkillLevelMax(car);
    for (auto& skill : car.Skills) skill.Level = std::clamp(skill.Level, 1, levelMax);
    const auto clampField = [&changed](int& value, int low, int high) {
        // The upper bound is raised to the lower one if it falls below it, as std::clamp needs
        // them in order: a bound of -5 makes the range 0 .. 0.
        const int fixed = std::clamp(value, low, std::max(low, high));
        if (fixed != value) {
            value = fixed;
            changed = true;
        }
    };
    clampField(car.Health, 0, stock->health);
    clampField(car.Fuel, 0, stock->fuel);
    // Without a star limit above 0 the car's own count is the bound, so a high count stays and
    // only a negative one changes: -2 becomes 0.
    clampField(car.Stars, 0, stock->starsMax > 0 ? stock->starsMax : car.Stars);
    if (changed) Console::Warning("[CarDataExtensions] car " + car.Id + " repaired");
    return changed;
}

}  // namespace CarDataExtensions
