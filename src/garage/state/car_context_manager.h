/** @file car_context_manager.h The scene's list of car contexts, one per car model known to the game. */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "garage/state/car_context_global.h"

/// Built from the configuration's car models on first need; emptied by the game load so that a
/// new configuration or profile builds it afresh.
class CarContextManager : public Singleton<CarContextManager> {
public:
    std::vector<std::shared_ptr<CarContextGlobal>> cars;

    /// Empties the list (and its count).
    void ClearCars();
    /// Makes one context per car model of the loaded configuration when the list is empty.
    void BuildCarsIfEmpty();
    /// Refreshes the derived state of every context.
    void RefreshCars();

    /// Set when the derived state may be stale; `UpdatePropertiesAllCars` clears it.
    bool isNeedUpdate = false;
    /// Empties and rebuilds the list.
    void CreateListCars();
    /// Refreshes every context when the list is marked stale.
    void UpdatePropertiesAllCars();
    /// Refreshes the context of one model.
    void UpdatePropertiesCar(const std::string& model);
    /// Owned cars first (by cog, highest first), then the unowned cars of the player's league or
    /// below, then the league-locked ones; equal cars keep their order.
    void SortCarsList();
    /// The number of configuration rows the list is built from (`active` other than 0).
    static std::size_t CountListedCars();
};
