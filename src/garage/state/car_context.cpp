/** @file car_context.cpp Refreshing a car tile. */
#include "garage/state/car_context.h"

#include "app/global_data.h"
#include "garage/rules/car_data_extensions.h"
#include "profile/car_data.h"
#include "profile/user_data.h"

void CarContext::UpdateProperties() {
    Model = source_.id;
    const auto owned = GetCarData();
    IsClaimed = owned != nullptr;
    if (owned) {
        Cog = CarDataExtensions::GetCog(owned.get(), false, true);
    } else {
        DataModel::CarData stock;
        stock.Model = source_.id;
        Cog = CarDataExtensions::GetCog(&stock, true, true);
    }
}

std::shared_ptr<DataModel::CarData> CarContext::GetCarData() const {
    const auto& user = GlobalData::UserProfile;
    if (!user) return nullptr;
    for (const auto& car : user->Cars)
        if (car && car->IsActive && car->Model == source_.id) return car;
    return nullptr;
}
