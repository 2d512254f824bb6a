/** @file car_utils.cpp The garage marker. */
#include "garage/rules/car_utils.h"

#include <cstddef>
#include <vector>

#include "app/global_data.h"
#include "config/configurations_extensions_cars.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"

namespace CarUtils {
namespace {

// A star index outside the list (a car at no stars, or past the table) needs what cannot be held.
bool Reaches(int held, const std::vector<int>& perStar, int star) {
    return star >= 0 && static_cast<std::size_t>(star) < perStar.size() && held >= perStar[static_cast<std::size_t>(star)];
}

bool CarCanImprove(UserData& profile, const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    // Reading a resource creates it: a model without a blueprint resource must not add an empty one.
    if (!stock || stock->blueprintId.empty()) return false;
    const int held = UserProfileExtensions::GetResource(profile, stock->blueprintId);
    if (car.IsActive) return car.Stars < stock->starsMax && Reaches(held, stock->blueprintsPerStar, car.Stars);
    return Reaches(held, stock->blueprintsPerStar, car.Stars - 1);
}

}  // namespace

bool GetGarageMarker() {
    bool marker = false;
    if (UserData* profile = GlobalData::UserProfile.get(); profile && GlobalData::Configurations)
        for (const auto& car : profile->Cars)
            if (car && CarCanImprove(*profile, *car)) {
                marker = true;
                break;
            }
    if (CarContextManager::IsInstantiated()) {
        CarContextManager* manager = CarContextManager::Instance();
        manager->BuildCarsIfEmpty();
        manager->RefreshCars();
        for (const auto& context : manager->cars)
            if (context && context->CanClaim) marker = true;
    }
    return marker;
}

}  // namespace CarUtils
