/** @file nitro_car_modifier.h The nitro tank: burns while running, refills between burns. */
#pragma once

#include "car/drive/car_modifier.h"

namespace Events {
class EventDispatcher;
}

/// A tank of `duration` seconds of nitro (the car's `nitroMaxTime`). A burn runs while the
/// modifier is enabled and empties the tank at one second per second; between burns it refills
/// at the refill speed, in seconds of nitro per second. Its `duration` is the tank, not a time
/// limit: a burn ends when the tank is empty or the car stops it.
class NitroCarModifier : public CarModifier {
public:
    /// `car` hears "NitroActive" as burns start and end; none for a car without listeners.
    NitroCarModifier(float tankSeconds, float restoreSpeed, Events::EventDispatcher* car = nullptr);

    /// The tank level, 0 to 1 (0 for a car without nitro time).
    float Percents() const;
    float TimeLeft() const { return timeLeft_; }
    /// Adds a fraction of the tank, within 0 and a full tank.
    void RestorePercents(float fraction);
    /// Caps the refill speed (0 stops refilling); the current speed is lowered to it when higher.
    void SetRestoreSpeedMax(float speed);
    float RestoreSpeed() const { return restoreSpeed_; }
    /// Empties the tank and ends a burn (a new race).
    void ResetParams();
    /// The refill between burns, or the burn, for one physics step.
    void Update(float seconds);

protected:
    bool OnStart() override;
    void OnStop() override;

private:
    void Send(bool active, bool super);

    float timeLeft_ = 0;
    float restoreSpeed_ = 0;
    float restoreSpeedMax_ = 0;
    Events::EventDispatcher* car_ = nullptr;
};
