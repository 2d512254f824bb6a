/** @file hub_car_carousel.h The cars the hub and the main menu browse, and the checks both run after their set-up. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "garage/state/car_context_global.h"
#include "profile/car_data.h"

/// The listed cars in their sorted order and the one selected: an owned car is the profile's
/// active car, one not owned is shown from its showcase record.
class HubCarCarousel {
public:
    std::vector<std::shared_ptr<CarContextGlobal>> cars;
    int carIndex = 0;
    std::shared_ptr<DataModel::CarData> player;
    /// A model to select first, once; empty for the active car.
    std::string defaultModel;

    /// Brings the car states up to date with the profile and sorts them.
    static void CheckAndSortCars();
    /// The list, and the selected car: the default model, else the active car, else the first owned.
    void CreateCarList();
    /// Previous and next with wrap-around; nothing with fewer than two cars.
    void Prev();
    void Next();
    void SelectEntry(std::size_t index);
    bool SelectedIsClaimed() const;
};

/// The checks after the set-up; `open` opens a dialog by name over the screen running them.
namespace HubChecks {

using OpenDialog = std::function<void(const std::string&)>;

/// "NewChampionshipDialog" for a saved championship run from before the last reset.
void CheckNewChampionship(const OpenDialog& open);
/// "NewSeasonDialog" while a finished season waits and the notice was not dismissed this season.
void CheckNewSeason(const OpenDialog& open);
/// "Alerts/NewArenaAlert" when the league rose; the league is remembered in every case.
void CheckNewArena(const OpenDialog& open);

}  // namespace HubChecks
