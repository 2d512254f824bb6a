/** @file car_context_manager.h The scene's list of derived car states, one per active car model, kept current and sorted. */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/singleton.h"
#include "engine/routine.h"
#include "garage/state/car_context_global.h"

/// Lists copy `cars` after the fixed pattern: rebuild when empty or of another length than the
/// active rows, mark stale, `UpdatePropertiesAllCars`, `SortCarsList`.
class CarContextManager : public Singleton<CarContextManager> {
public:
    std::vector<std::shared_ptr<CarContextGlobal>> cars;
    bool isComplete = true;
    bool isNeedUpdate = false;
    int carsPerFrame = 3;

    void CreateListCars();
    /// The same spread over frames, `carsPerFrame` rows at a time; a later build or clearing of
    /// the list ends it.
    engine::Routine CreateListCarsAsync();
    void ClearCars();
    /// Owned cars first (the actionable ones first, each part by falling rating), then the unowned
    /// cars of a reachable league by rising rating, then the others by league and rating.
    void SortCarsList();
    /// The state of the model, appended when missing; null for an inactive or unknown row.
    std::shared_ptr<CarContextGlobal> GetCarGlobal(const std::string& model);
    std::shared_ptr<CarContextGlobal> AddCarGlobal(const std::string& model);
    void UpdatePropertiesCar(const std::string& model);
    /// Recomputes every state when the list is marked stale.
    void UpdatePropertiesAllCars();
    void UpdatePropertiesAllCarsAsync();
    bool CheckClaimedCars() const;
    int GetAmountClaimCars() const;
    /// The number of configuration rows the list is built from (`active` at least 1).
    static std::size_t CountListedCars();

    void OnProfileResourcesChanged(Events::Event& e);
    void OnCarTechUpdated(Events::Event& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpdateAllRoutine();
    std::shared_ptr<CarContextGlobal> Find(const std::string& model) const;

    engine::RoutineId update_{};
    /// Counts the list's rebuilds and clearings, so a spread build left behind stops.
    int build_ = 0;
};
