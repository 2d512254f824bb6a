/** @file resource_particle_animation_controller.cpp The particle's flight on the engine's tweens. */
#include "economy/resource_particle_animation_controller.h"

#include "engine/engine.h"
#include "engine/world_pose.h"

void ResourceParticleAnimationController::Initialize(float time, engine::GameObject& start, engine::GameObject* end,
                                                     bool reverse, bool scale, std::function<void()> onArrive) {
    namespace ui = engine::ui;
    engine::Vector3 from = engine::WorldPose::Position(start);
    engine::Vector3 to = end ? engine::WorldPose::Position(*end) : from;
    if (reverse) std::swap(from, to);
    engine::WorldPose::SetPosition(gameObject(), from);
    const auto object = gameObject().GetHandle();
    const auto self = GetHandle<ResourceParticleAnimationController>();
    auto tween = ui::Tweens::To<float>(
        [object, from, to, scale](const float& t) {
            if (!object) return;
            engine::WorldPose::SetPosition(*object, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                                     from.z + (to.z - from.z) * t});
            if (scale) object->transform().localScale = {1 - t, 1 - t, 1 - t};
        },
        0.0f, 1.0f, time);
    tween->OnComplete([self, object, onArrive] {
        if (self) self->arrived_ = true;
        if (onArrive) onArrive();
        if (object) engine::Engine::Current().Destroy(*object);
    });
    flight_ = tween;
}

void ResourceParticleAnimationController::OnDestroy() {
    if (flight_ && !arrived_) flight_->Kill();
}
