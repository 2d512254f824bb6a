/** @file car_context_global.cpp Refreshing one car model's derived state. */
#include "garage/state/car_context_global.h"

#include "app/global_data.h"
#include "config/configurations.h"
#include "profile/user_data.h"

void CarContextGlobal::UpdateProperties() {
    CanClaim = ClaimRule ? ClaimRule(*this) : false;
    IsClaimed = GetCarData() != nullptr;
}

const CarConfig* CarContextGlobal::Source() const {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const CarConfig& car : config->Cars)
        if (car.id == Model) return &car;
    return nullptr;
}

std::shared_ptr<DataModel::CarData> CarContextGlobal::GetCarData() const {
    const auto& user = GlobalData::UserProfile;
    if (!user) return nullptr;
    for (const auto& car : user->Cars)
        if (car && car->IsActive && car->Model == Model) return car;
    return nullptr;
}
