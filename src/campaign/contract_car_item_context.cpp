/** @file contract_car_item_context.cpp The tile's car, class picture, render, rating and stars. */
#include "campaign/contract_car_item_context.h"

#include <algorithm>

#include "config/configuration_errors.h"
#include "config/configurations_extensions_cars.h"
#include "core/resources_manager.h"
#include "core/event_manager.h"
#include "garage/rules/car_utils.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Fills a bindable tile for one car from its id, or a "+" tile when the id is empty. The id is
// matched against the player's cars, then the car's stock and class configurations are looked up,
// and the picture, render, rating, name and stars come from those three. The constructor runs the
// whole fill, so a missing car or configuration means no tile is created, and callers must catch
// the error.
ContractCarItemContext::ContractCarItemContext(std::string id) : carId(std::move(id)) { UpdateProperties(); }

void ContractCarItemContext::UpdateProperties() {
    IsBusy = !carId.empty();
    Stars.clear();
    carData.reset();
    carConfig = nullptr;
    carClassConfig = nullptr;
    if (carId.empty()) {
        // The "+" tile returns here, so its render, rating and name are left unset and its star
        // list is empty.
        CarClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {"i_plus"});
        return;
    }
    std::shared_ptr<DataModel::CarData> car;
    if (const auto& user = GlobalData::UserProfile) {
        // Null entries in the garage list are skipped before their id is read.
        auto it = std::find_if(user->Cars.begin(), user->Cars.end(), [&](const auto& c) { return c && c->Id == carId; });
        if (it != user->Cars.end()) car = *it;
    }
    if (!car) {
        GameErrorEvent error("ERROR car with id " + carId + " not found");
        EventManager::DispatchEvent(error);
        throw ContractCarItemError("car " + carId + " not owned");
    }
    const std::string model = car->Model.value_or("");
    const CarConfig* config = ConfigurationsExtensions::GetStockConfiguration(*car);
    if (!config) {
        ConfigurationErrors::ReportNotFound("car " + model);
        throw ContractCarItemError("no configuration of car " + model);
    }
    const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(*car);
    if (!carClass) {
        ConfigurationErrors::ReportNotFound("car class " + model);
        throw ContractCarItemError("no class configuration of car " + model);
    }
    // Assigned only after all three lookups have succeeded, so a throw above leaves these pointers
    // empty.
    carData = car;
    carConfig = config;
    carClassConfig = carClass;
    CarClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/CarClass/{0}", {carClass->icon});
    Image = CarUtils::GetCarRender(car.get());
    Cog = std::to_string(CarDataExtensions::GetCog(car.get(), false, true));
    Name = LocalizationManager::Get("car_" + model);
    // With starsMax 5 and a car of 3 stars, the first three indicators get true and the last two
    // false.
    for (int star = 0; star < config->starsMax; ++star)
        Stars.push_back(std::make_shared<IndicatorItemColoredContext>(star < car->Stars));
}
