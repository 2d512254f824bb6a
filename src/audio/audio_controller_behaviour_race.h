/** @file audio_controller_behaviour_race.h The in-race ambience: a loop whose volume follows the car's speed. */
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/component.h"
#include "engine/handle.h"

class CarControl;

/// Lives on the audio controller's object while a race runs. The volume is the car's speed as a
/// share of its top speed, 0 to 1, set every frame.
class AudioControllerBehaviourRace : public engine::Component {
public:
    static constexpr const char* kLoopId = "race_ambience";

    /// Attaches the behaviour for the car (none without an audio controller); a second call
    /// follows the new car with the same loop.
    static AudioControllerBehaviourRace* Create(CarControl& car);
    /// Stops the loop and removes the behaviour.
    static void Stop();

    float Volume() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Handle<CarControl> car_;
};
