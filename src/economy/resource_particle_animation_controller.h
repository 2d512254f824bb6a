/** @file resource_particle_animation_controller.h One resource particle flying to its counter, with a call on arrival. */
#pragma once

#include <functional>
#include <memory>

#include "economy/reserved_prizes_animation_config.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"

/// Points are the centres of their objects' rectangles in canvas pixels; the particle's pivot is
/// placed on the flight line plus the deviation. Frames are the engine's scaled ones, so a paused
/// game holds every particle. Disabling a particle ends it without its callback.
class ResourceParticleAnimationController : public engine::Component {
public:
    using D = std::function<void()>;

    engine::Handle<engine::ui::Image> image;
    /// The sign before the amount ("-" for a spend).
    engine::Handle<engine::ui::Text> incrementText;
    engine::Handle<engine::ui::Text> amountText;
    /// The built-in curves when left unset.
    std::shared_ptr<const ReservedPrizesAnimationConfig> config;
    float lifeTime = 1;
    engine::Handle<engine::GameObject> start;
    engine::Handle<engine::GameObject> end;
    engine::Handle<engine::GameObject> end2;
    bool inverse = false;
    bool changeScale = false;
    engine::Handle<engine::ui::CanvasGroup> group;

    /// One leg from `_start` to `_end` (back from `_end` when `_inverse`, calling `_d` on every
    /// step and not at the end); else `_d` once on arrival.
    void Initialize(float _animationTime, engine::GameObject* _start, engine::GameObject* _end, D _d, bool _inverse,
                    bool _scale);
    /// Two legs of half the time each: to `_end1`, opaque, then on to `_end2`.
    void Initialize(float _animationTime, engine::GameObject* _start, engine::GameObject* _end1,
                    engine::GameObject* _end2, D _d, bool _scale);
    void DestroyParticle();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Animation(D d);
    engine::Routine AnimationRebound(D d);
    void Place(engine::ui::Vector2 from, engine::ui::Vector2 to, float t, float deviation);
    void SetAlpha(float alpha);
    void SetScale(float scale);
    const ReservedPrizesAnimationConfig& Curves();
    bool PointsExist() const { return start && end; }

    engine::RoutineId flight_;
    bool ended_ = false;
};
