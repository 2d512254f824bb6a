/** @file donuts_car.cpp The donuts car's components. */
#include "car/drive/donuts_car.h"

#include "car/drive/car_params.h"
#include "car/drive/donuts_car_control.h"
#include "car/drive/donuts_input.h"
#include "car/drive/donuts_wheels.h"

// Builds the donuts car by adding its control, input and wheels to the compiled object and linking
// them to each other and to the car.
DonutsCar::DonutsCar(const DataModel::CarData& data, const CarVisualSettings& settings)
    : Car(data, settings) {}

DonutsCarControl* DonutsCar::donutsControl() const {
    // The cast is unchecked and relies on OnCompiled having stored a DonutsCarControl here.
    return static_cast<DonutsCarControl*>(controlComp);
}

void DonutsCar::OnCompiled() {
    auto& object = *gameObject();
    auto& control = object.AddComponent<DonutsCarControl>();
    control.carEvents = this;
    control.carLook = this;
    // Parameters are set before the modifiers are created and the control is reset.
    control.SetParams(CarParams(*carData));
    control.InitModifiers();
    control.ResetParams();
    input_ = &object.AddComponent<DonutsInput>();
    control.input = input_;
    auto& wheels = object.AddComponent<DonutsWheels>();
    wheels.car = this;
    wheels.control = &control;
    controlComp = &control;
}
