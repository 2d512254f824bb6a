/** @file car_builder.h Builds one car of a chosen car configuration under itself. */
#pragma once

#include <memory>
#include <optional>

#include "config/car_records.h"
#include "engine/component.h"
#include "engine/handle.h"

class GarageCar;
class GarageCarWheelsController;

class CarBuilder : public engine::Component {
public:
    std::optional<CarConfig> carConfig;
    std::shared_ptr<GarageCar> currentCar;

    /// The settings were edited: makes the settings and loads the configuration when missing.
    void OnValidate();
    /// A car of `carConfig` with a random look at that body detail level; nothing without one.
    void CreateCar(int bodyLod);
    /// Every wheel of the car shows its detailed look at level 0, else its low-detail one.
    void ChangeWheelsLod(int level);
    /// Destroys every child at once; no car is held after.
    void Clear();

protected:
    void OnDestroy() override;

private:
    engine::Handle<GarageCarWheelsController> wheels_;
};
