/** @file particle_system.h An emitter stand-in: what plays, for how long. */
#pragma once

#include "engine/component.h"

namespace engine {

/// Nothing is emitted on this machine; the state is what the game and its tests read. A
/// non-looping emitter stops by itself once its duration has passed on the game clock.
class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Seconds since the last Play.
    float time() const { return time_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
