/** @file garage_car.h The car of menu scenes, with its body detail level. */
#pragma once

#include "car/look/car.h"

class GarageCar : public Car {
public:
    GarageCar(const DataModel::CarData& data, const CarVisualSettings& settings = {}) : Car(data, settings) {}
    /// 0 shows the detailed wheels, above 0 the low-detail ones.
    int bodyLod = 0;

protected:
    GarageCar(std::shared_ptr<DataModel::CarData> data, const CarVisualSettings& settings) : Car(std::move(data), settings) {}
    void OnCompiled() override;
};
