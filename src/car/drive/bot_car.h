/** @file bot_car.h A bot's race car. */
#pragma once

#include "car/look/car.h"

class BotCarControl;
class CarInput;

/// `Compile` also adds the bot's car control with the car's parameters and nitro tank, and,
/// unless `automaticDriver`, an input that plays the bot's replay.
class BotCar : public Car {
public:
    BotCar(const DataModel::CarData& data, bool automaticDriver, const CarVisualSettings& settings = {});
    /// A car that drives that record itself (a race member's), not a copy.
    BotCar(std::shared_ptr<DataModel::CarData> data, bool automaticDriver, const CarVisualSettings& settings = {});

    bool automaticDriver;
    BotCarControl* botControl() const;
    /// None for the automatic driver.
    CarInput* input() const { return input_; }

protected:
    void OnCompiled() override;

private:
    CarInput* input_ = nullptr;
};
