/** @file audio_controller_behaviour_free_ride.h The free ride's ambience: a loop whose volume follows the car's speed. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

class FreeRideCarControl;

/// Lives on the audio controller's object during a free ride. The volume is the car's speed as
/// a share of its top speed, 0 to 1, set every frame.
class AudioControllerBehaviourFreeRide : public engine::Component {
public:
    static constexpr const char* sound = "wind";

    /// Attaches the behaviour for the car (none without an audio controller); a second call
    /// follows the new car with the same loop.
    static AudioControllerBehaviourFreeRide* Create(FreeRideCarControl& car);
    /// Stops the loop (when an audio controller exists) and removes the behaviour.
    static void Stop();

    float Volume() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<AudioControllerBehaviourFreeRide> _instance;
    engine::Handle<FreeRideCarControl> car_;
};
