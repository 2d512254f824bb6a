/** @file resource_particle_animation_controller.cpp The particle's one-leg and two-leg flights. */
#include "economy/resource_particle_animation_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

// Moves a particle frame by frame between the centres of two objects, in a routine started by one
// of the two Initialize overloads. Every step reads the end points again, so the flight follows
// objects that move, and takes deviation, alpha and optional scale from the curves. Both routines
// finish in DestroyParticle, whether the time ran out or an end point vanished. Disabling goes
// another way: it stops the routine first. The flag `ended_` is shared by both ways, so the
// particle is destroyed once.
engine::ui::Vector2 PointOf(const engine::Handle<engine::GameObject>& object) {
    const auto* o = object.Get();
    return o ? engine::ui::RectOf(*o).center() : engine::ui::Vector2{};
}

engine::Handle<engine::GameObject> HandleOf(engine::GameObject* object) {
    return object ? object->GetHandle() : engine::Handle<engine::GameObject>{};
}

}  // namespace

void ResourceParticleAnimationController::Awake() {
    if (auto* own = gameObject().GetComponent<engine::ui::CanvasGroup>())
        group = own->GetHandle<engine::ui::CanvasGroup>();
}

const ReservedPrizesAnimationConfig& ResourceParticleAnimationController::Curves() {
    // The routines hold the returned reference across frames, so `config` must keep its curves
    // until the flight ends.
    if (!config) config = ReservedPrizesAnimationConfig::BuiltIn();
    return *config;
}

void ResourceParticleAnimationController::Initialize(float _animationTime, engine::GameObject* _start,
                                                     engine::GameObject* _end, D _d, bool _inverse, bool _scale) {
    // The routine reads these members rather than arguments, so they are set before it starts.
    lifeTime = _animationTime;
    start = HandleOf(_start);
    end = HandleOf(_end);
    inverse = _inverse;
    changeScale = _scale;
    flight_ = StartRoutine(Animation(std::move(_d)));
}

void ResourceParticleAnimationController::Initialize(float _animationTime, engine::GameObject* _start,
                                                     engine::GameObject* _end1, engine::GameObject* _end2, D _d,
                                                     bool _scale) {
    lifeTime = _animationTime;
    start = HandleOf(_start);
    end = HandleOf(_end1);
    end2 = HandleOf(_end2);
    changeScale = _scale;
    flight_ = StartRoutine(AnimationRebound(std::move(_d)));
}

void ResourceParticleAnimationController::DestroyParticle() {
    // Set before Destroy, so that an OnDisable caused by the destruction returns at once.
    ended_ = true;
    engine::Engine::Current().Destroy(gameObject());
}

void ResourceParticleAnimationController::OnDisable() {
    if (ended_) return;
    ended_ = true;
    if (flight_) StopRoutine(flight_);
    engine::Engine::Current().Destroy(gameObject());
}

void ResourceParticleAnimationController::Place(engine::ui::Vector2 from, engine::ui::Vector2 to, float t,
                                                float deviation) {
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    // A fresh point every step: the deviation never accumulates.
    rect->SetPivotPoint({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + deviation});
}

void ResourceParticleAnimationController::SetAlpha(float alpha) {
    if (auto* g = group.Get()) g->alpha = alpha;
}

void ResourceParticleAnimationController::SetScale(float scale) { gameObject().transform().localScale = {scale, scale, scale}; }

engine::Routine ResourceParticleAnimationController::Animation(D d) {
    const ReservedPrizesAnimationConfig& curves = Curves();
    // A time of 0 or less asks nothing to be seen: the flight ends at once, as it would arrive.
    if (lifeTime > 0) {
        float elapsed = 0;
        float t = 0;
        bool first = true;
        for (;;) {
            if (!first) elapsed += engine::Time::DeltaTime();
            first = false;
            // The test uses the `t` of the previous step, so the arrival position is held for one
            // frame. With a life of 1 s and frames of 0.25 s, the steps show 0, 0.25, 0.5, 0.75
            // and 1, and the next pass leaves the loop.
            if (t >= 1 || !PointsExist()) break;
            t = std::clamp(elapsed / lifeTime, 0.0f, 1.0f);
            if (!inverse) {
                Place(PointOf(start), PointOf(end), t, curves.deviationCurve.Evaluate(t));
            } else {
                if (d) d();
                // The callback just made may have removed an end point.
                if (!PointsExist()) break;
                // Swapping the points and reading the deviation at 1 - t retraces the forward
                // path: step 0.25 here lands where a forward flight is at 0.75. Alpha and scale
                // still follow `t`.
                Place(PointOf(end), PointOf(start), t, curves.deviationCurve.Evaluate(1 - t));
            }
            SetAlpha(curves.alphaCurve.Evaluate(t));
            if (changeScale) SetScale(curves.scaleCurve.Evaluate(t));
            co_yield nullptr;
        }
    }
    // A flight cut short by a vanished end point comes here too and still makes its call.
    if (!inverse && d) d();
    DestroyParticle();
}

engine::Routine ResourceParticleAnimationController::AnimationRebound(D d) {
    const ReservedPrizesAnimationConfig& curves = Curves();
    const float leg = lifeTime * 0.5f;
    for (int part = 0; part < 2 && lifeTime > 0; ++part) {
        float elapsed = 0;
        float t = 0;
        bool first = true;
        for (;;) {
            // The second leg's first step runs in the frame the first one ended.
            if (!first) elapsed += engine::Time::DeltaTime();
            first = false;
            if (t >= 1 || !PointsExist()) break;
            // The outer loop runs only for a positive `lifeTime`, so `leg` is not zero here.
            t = std::clamp(elapsed / leg, 0.0f, 1.0f);
            Place(PointOf(start), PointOf(end), t, curves.deviationCurve.Evaluate(t));
            SetAlpha(part == 0 ? 1.0f : curves.alphaCurve.Evaluate(t));
            if (changeScale) SetScale((part == 0 ? curves.scaleCurveToSlot : curves.scaleCurveToDialog).Evaluate(t));
            co_yield nullptr;
        }
        if (part == 0) {
            // This also happens when the first leg broke off. If only the old start vanished, the
            // second leg still flies; if `end` or `end2` is gone, it stops at its first check.
            start = end;
            end = end2;
        }
    }
    if (d && !inverse) d();
    DestroyParticle();
}
