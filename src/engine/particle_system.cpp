/** @file particle_system.cpp The emitter stand-in's clock. */
#include "engine/particle_system.h"

#include "engine/engine.h"

namespace engine {

// Keeps a play clock that Play restarts from zero and Update advances by deltaTime while playing;
// stopping, by call, disabling or reaching the duration, leaves the elapsed time readable.
void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Engine::Current().time().deltaTime;
    if (!loop && time_ >= duration) playing_ = false;
}

void ParticleSystem::OnDisable() {
    playing_ = false;
}

}  // namespace engine
