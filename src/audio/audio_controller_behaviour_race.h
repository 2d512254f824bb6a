/** @file audio_controller_behaviour_race.h The in-race ambience: a loop whose volume follows the car's speed. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

class CarControl;

/// Lives on the audio controller's object while a race runs. The volume is the car's speed as a
/// share of `maxSpeed`, 0 to 1, set every frame.
class AudioControllerBehaviourRace : public engine::Component {
public:
    static constexpr const char* sound = "wind";
    /// Speed at which the loop plays at full volume.
    float maxSpeed = 100;

    /// Attaches the behaviour for the car (none without an audio controller); a second call
    /// follows the new car with the same loop.
    static AudioControllerBehaviourRace* Create(CarControl& car);
    /// Stops the loop (when an audio controller exists) and removes the behaviour.
    static void Stop();

    float Volume() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<AudioControllerBehaviourRace> _instance;
    engine::Handle<CarControl> car_;
};
