/** @file car_context_manager.cpp Building, refreshing and clearing the car contexts. */
#include "garage/state/car_context_manager.h"

#include <algorithm>

#include "app/global_data.h"
#include "competition/league_utils.h"
#include "config/configurations.h"
#include "config/league_records.h"
#include "garage/rules/car_data_extensions.h"

void CarContextManager::ClearCars() {
    cars.clear();
}

void CarContextManager::BuildCarsIfEmpty() {
    if (!cars.empty() || !GlobalData::Configurations) return;
    // A row with `active` 0 (a range source, a car not yet released) is no car of the game.
    for (const CarConfig& car : GlobalData::Configurations->Cars)
        if (car.active != 0) cars.push_back(std::make_shared<CarContextGlobal>(car.id));
}

std::size_t CarContextManager::CountListedCars() {
    if (!GlobalData::Configurations) return 0;
    const auto& rows = GlobalData::Configurations->Cars;
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const CarConfig& c) { return c.active != 0; }));
}

void CarContextManager::CreateListCars() {
    cars.clear();
    BuildCarsIfEmpty();
    isNeedUpdate = true;
}

void CarContextManager::UpdatePropertiesAllCars() {
    if (!isNeedUpdate) return;
    RefreshCars();
    isNeedUpdate = false;
}

void CarContextManager::UpdatePropertiesCar(const std::string& model) {
    for (const auto& car : cars)
        if (car && car->Model == model) car->UpdateProperties();
}

void CarContextManager::SortCarsList() {
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    const int leagueIndex = league ? league->index : 0;
    auto group = [leagueIndex](const CarContextGlobal& c) {
        if (c.IsClaimed) return 0;
        const CarConfig* source = c.Source();
        return source && source->leagueLock > leagueIndex ? 2 : 1;
    };
    auto cog = [](const CarContextGlobal& c) {
        auto car = c.GetCarData();
        return car ? CarDataExtensions::GetCog(car.get(), false, true) : 0;
    };
    std::stable_sort(cars.begin(), cars.end(), [&](const auto& a, const auto& b) {
        const int ga = group(*a), gb = group(*b);
        if (ga != gb) return ga < gb;
        return ga == 0 && cog(*a) > cog(*b);
    });
}

void CarContextManager::RefreshCars() {
    for (const auto& car : cars)
        if (car) car->UpdateProperties();
}
