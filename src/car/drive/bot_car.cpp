/** @file bot_car.cpp The bot's driving components. */
#include "car/drive/bot_car.h"

#include "car/drive/bot_car_control.h"
#include "car/drive/car_collider.h"
#include "car/drive/car_input.h"
#include "car/drive/car_params.h"

// Builds the driving half of a bot on the compiled car's object: a control with the car's
// parameters, a replay input unless the automatic driver steers, and a body collider that reports
// to that control.
BotCar::BotCar(const DataModel::CarData& data, bool automatic, const CarVisualSettings& settings)
    : Car(data, settings), automaticDriver(automatic) {}

BotCar::BotCar(std::shared_ptr<DataModel::CarData> data, bool automatic, const CarVisualSettings& settings)
    : Car(std::move(data), settings), automaticDriver(automatic) {}

BotCarControl* BotCar::botControl() const { return static_cast<BotCarControl*>(controlComp); }

void BotCar::OnCompiled() {
    auto& object = *gameObject();
    auto& control = object.AddComponent<BotCarControl>();
    control.carEvents = this;
    control.carLook = this;
    // The order counts: the nitro modifier is built from `carParams()`, and `ResetParams` then
    // resets that modifier along with the rest.
    control.SetParams(CarParams(*carData));
    control.InitModifiers();
    control.ResetParams();
    input_ = nullptr;
    if (!automaticDriver) {
        input_ = &object.AddComponent<CarInput>();
        input_->replayOnly = true;
        control.input = input_;
    }
    controlComp = &control;
    AddBodyCollider(*this, control, false);
}
