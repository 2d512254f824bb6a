/** @file player_car.h The player's race car. */
#pragma once

#include "car/look/car.h"

class CarInput;
class PlayerCarControl;

/// `Compile` also adds the player's car control, with the car's parameters and nitro tank, and
/// the player's input, which records its actions.
class PlayerCar : public Car {
public:
    PlayerCar(const DataModel::CarData& data, const CarVisualSettings& settings = {});
    /// A car that drives that record itself (the player member's), not a copy.
    PlayerCar(std::shared_ptr<DataModel::CarData> data, const CarVisualSettings& settings = {});

    PlayerCarControl* playerControl() const;
    CarInput* input() const { return input_; }

protected:
    void OnCompiled() override;

private:
    CarInput* input_ = nullptr;
};
