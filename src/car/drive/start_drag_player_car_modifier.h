/** @file start_drag_player_car_modifier.h The drag start's wheel spin before the launch. */
#pragma once

#include "car/drive/car_modifier.h"

namespace engine {
class GameObject;
}

/// The rear wheels spin up from 10 rpm, gaining 180 rpm a second for the first 0.3 s (the same
/// at every frame rate), always losing 3 rpm a second, held within 0 and 200. The spin drives
/// the engine pitch (0.6 to 1.4) and the tyre volume (0 to 1) of the car object it is given: its
/// engine is on the launch loop from the start and back on idle at the stop. Runs until stopped.
class StartDragPlayerCarModifier : public CarModifier {
public:
    static constexpr float kStartRpm = 10, kMaxRpm = 200;
    static constexpr float kRiseTime = 0.3f, kRiseRate = 180, kDecayRate = 3, kAddRpm = 20;

    explicit StartDragPlayerCarModifier(engine::GameObject* car = nullptr) : car_(car) {}

    float wheelRPM = 0;
    /// A blip of the throttle: 20 rpm more.
    void AddWheelRPM();
    /// The car as it stood before the spin: the spin ends and the wheels stand.
    void ResetCarParamsToDefault();
    float EnginePitch() const { return 0.6f + 0.8f * wheelRPM / kMaxRpm; }
    float TireVolume() const { return wheelRPM / kMaxRpm; }

protected:
    bool OnStart() override;
    void OnStep(float seconds) override;
    void OnStop() override;

private:
    void Sound() const;
    engine::GameObject* car_;
};
