/** @file resource_particle_animation_controller.h One resource particle flying from a start to an end, with a call on arrival. */
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tween.h"

class ResourceParticleAnimationController : public engine::Component {
public:
    /// The particle's amount label, filled by the caller.
    engine::Handle<engine::ui::Text> amountText;

    /// Flies the particle's object from `start` to `end` (their world positions, taken now) over
    /// `time` seconds of game time, backwards when `reverse`, shrinking to nothing on the way when
    /// `scale`; then calls `onArrive` (when given) and destroys the particle. A missing end lands
    /// on the start.
    void Initialize(float time, engine::GameObject& start, engine::GameObject* end, bool reverse, bool scale,
                    std::function<void()> onArrive = {});
    bool HasArrived() const { return arrived_; }

protected:
    void OnDestroy() override;

private:
    engine::ui::TweenPtr flight_;
    bool arrived_ = false;
};
