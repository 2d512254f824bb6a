/** @file car_sound.h What a race car's driving asks of its engine and tyre sound. */
#pragma once

#include <string>

#include "engine/game_object.h"

class Car;

/// The sound of a race car, on the car's object. The start modifiers, the nitro and the
/// collider call it through `Of`, which finds none on a car without sound.
class ICarSound {
public:
    virtual ~ICarSound() = default;
    virtual void SwitchEngineSound(const std::string& newKey) = 0;
    virtual void SetEnginePitch(float pitch) = 0;
    virtual void PlayTire() = 0;
    virtual void StopTire() = 0;
    virtual void SetTireVolume(float volume) = 0;
    virtual void PlayNitro() = 0;
    virtual void PlayBorderCrash() = 0;

    static ICarSound* Of(const engine::GameObject& car) { return car.GetComponent<ICarSound>(); }
};

/// The race set-up's hook: the audio manager installs what gives a car its sound, as the race
/// controller registers itself for `ICarRace`. With none installed, cars are silent.
namespace CarSound {
using Attach = void (*)(Car& car);
void SetAttach(Attach attach);
/// Gives the car its sound (the player's race car and the brake race's car).
void AttachTo(Car& car);
}  // namespace CarSound
