/** @file car_context_manager.cpp Building, refreshing and clearing the car contexts. */
#include "garage/car_context_manager.h"

#include "app/global_data.h"
#include "config/configurations.h"

// Fills the car list from the configuration and refreshes it on request; a filled list is kept
// until cleared.
void CarContextManager::ClearCars() {
    cars.clear();
}

void CarContextManager::BuildCarsIfEmpty() {
    // Without a configuration the list stays empty, so a later call can still build it.
    if (!cars.empty() || !GlobalData::Configurations) return;
    for (const CarConfig& car : GlobalData::Configurations->Cars) cars.push_back(std::make_shared<CarContextGlobal>(car.id));
}

void CarContextManager::RefreshCars() {
    for (const auto& car : cars)
        if (car) car->UpdateProperties();
}
