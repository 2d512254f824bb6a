/** @file car_context_manager.h The scene's list of car contexts, one per car model known to the game. */
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "garage/car_context_global.h"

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
};
