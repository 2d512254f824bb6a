/** @file car_audio_controller.h The race car's sound: its 3D distances and the start-lights revs. */
#pragma once

#include "engine/component.h"

/// When it starts, its sounds take the race camera's current follow distances, so they are
/// heard at the distance the camera keeps.
class CarAudioController : public engine::Component {
public:
    float minDistance = 1;
    float maxDistance = 500;

    /// Engine revs shown by the start-lights tachometer, 0 to 1; the engine sound follows them
    /// while the start dialog is open.
    float tachometerNormalize() const { return tachometerNormalize_; }
    void SetTachometerNormalize(float value);

protected:
    void Start() override;

private:
    float tachometerNormalize_ = 0;
};
