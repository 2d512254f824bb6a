/** @file free_ride_race_controller.h The free ride's car: made on a spawn point and kept on the map. */
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

class FreeRideCar;
class FreeRidePlayerSpawnsController;

/// Makes the player's car from the profile's active car when it starts, on a point of the
/// registered player spawns, and puts it back on one whenever it falls below `kFallHeight`.
/// Registered in the service locator from waking until destroyed.
class FreeRideRaceController : public engine::Component {
public:
    static constexpr float kFallHeight = -10;

    FreeRideCar* PlayerFreeRideCar() const { return car_.get(); }
    /// The car exists and stands on its spawn point.
    bool isInitialized = false;
    /// No car could be made (no profile or no active car); it never will be.
    bool isFailed = false;
    engine::Handle<FreeRidePlayerSpawnsController> pointsController;

    FreeRideRaceController();
    ~FreeRideRaceController() override;

    /// One frame at a time until the car is there (or cannot be made).
    engine::Routine Wait();
    void Pause();
    void Unpause();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceOnSpawn();
    std::unique_ptr<FreeRideCar> car_;
};
