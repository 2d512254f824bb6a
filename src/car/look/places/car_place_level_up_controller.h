/** @file car_place_level_up_controller.h The level-up screen's place. */
#pragma once

#include <memory>

#include "car/look/garage_car.h"
#include "core/singleton.h"

class CarPlaceLevelUpController : public Singleton<CarPlaceLevelUpController> {
public:
    std::shared_ptr<GarageCar> car;
    /// No lights, no idle smoke, steer angle 25, body texture 2048.
    void CreateCarSynchronously(const DataModel::CarData& data);
    void CleanCarPlace();
    /// The place has no fog of its own.
    void SetActiveFog(bool) {}

protected:
    void OnDestroy() override;
};
