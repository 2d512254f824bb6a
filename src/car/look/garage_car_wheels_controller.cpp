/** @file garage_car_wheels_controller.cpp Steering the front wheels and the smoke of a menu car. */
#include "car/look/garage_car_wheels_controller.h"

#include "car/look/car_parts.h"
#include "engine/engine.h"
#include "engine/game_object.h"

// Gives a menu car its smoke emitter on waking, then passes steering to the wheels and smoke
// requests to that emitter.
void GarageCarWheelsController::Awake() {
    // An emitter assigned beforehand is kept.
    if (skidsmoke) return;
    engine::GameObject& smoke = engine::Engine::Current().CreateObject("TyreSmoke", &gameObject());
    auto& emitter = smoke.AddComponent<engine::ParticleSystem>();
    emitter.loop = true;
    skidsmoke = emitter.GetHandle<engine::ParticleSystem>();
}

void GarageCarWheelsController::SetSteerAngle(float degrees) {
    steerAngle_ = degrees;
    // The lambda receives itself as an argument so it can recurse, reaching wheels at any depth
    // below the root.
    auto turn = [degrees](auto& self, engine::GameObject& object) -> void {
        if (auto* wheel = object.GetComponent<CarWheel>(); wheel && wheel->front) wheel->steerAngle = degrees;
        for (engine::GameObject* child : object.children()) self(self, *child);
    };
    turn(turn, gameObject());
}

void GarageCarWheelsController::SetDrawSkidsmoke(bool on) {
    drawSkidsmoke_ = on;
    engine::ParticleSystem* emitter = skidsmoke.Get();
    // The wish is already recorded, so drawSkidsmoke() reports it even without an emitter.
    if (!emitter) return;
    if (on && !emitter->isPlaying()) emitter->Play();
    if (!on && emitter->isPlaying()) emitter->Stop();
}
