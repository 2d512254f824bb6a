/** @file start_race_green_light_car_modifier.h The tyre squeal of the launch at the green light. */
#pragma once

#include "car/drive/car_modifier.h"

namespace engine {
class GameObject;
}

/// Lasts 3 s; the squeal's volume is the ping-pong of (clock × 1.6 ÷ 3) within 0 and
/// `MAX_VOLUME`: it rises to 0.8 at half time and falls back to 0 at the end. The squeal is
/// the sound of the car object it is given, when that car has one.
class StartRaceGreenLightCarModifier : public CarModifier {
public:
    static constexpr float DURATION = 3;
    static constexpr float MAX_VOLUME = 0.8f;

    explicit StartRaceGreenLightCarModifier(engine::GameObject* car = nullptr) : car_(car) { duration = DURATION; }
    /// The squeal's volume now (0 when not running).
    float TireVolume() const { return volume_; }
    static float VolumeAt(float clock);

protected:
    bool OnStart() override;
    void OnStop() override;
    void OnStep(float seconds) override;

private:
    engine::GameObject* car_;
    float volume_ = 0;
};
