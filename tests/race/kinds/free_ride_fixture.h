/** @file free_ride_fixture.h The built-in configuration and a profile whose active car is the first model. */
#pragma once

#include <memory>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/service_locator.h"
#include "engine/random.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace free_ride_testing {

// Gives each free ride test seeded random numbers, the built-in configuration and a user who owns
// one car, made from the first configured car row. The constructor resets the service locator
// before loading anything; the destructor drops the global profile and resets the locator again,
// so registrations do not carry over into the next test.
class FreeRideTest : public testing_support::GlobalsTest {
protected:
    FreeRideTest() {
        engine::Random::Seed(25);
        ServiceLocator::Reset();
        GlobalData::LoadConfigurations(false, true);
        user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        auto car = ConfigurationsExtensions::ToCarData(GlobalData::Configurations->Cars.front());
        car->Id = "car-1";
        user->Cars.push_back(car);
        // The active car is chosen by its model, not by the id given above.
        user->UserProfileData->ActiveCarModel = car->Model;
        GlobalData::UserProfile = user;
    }
    ~FreeRideTest() override {
        GlobalData::UserProfile.reset();
        ServiceLocator::Reset();
    }

    std::shared_ptr<UserData> user;
};

}  // namespace free_ride_testing
