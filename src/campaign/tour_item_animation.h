/** @file tour_item_animation.h The one-time opening and completing animations a tour item plays, and their label. */
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

class TourItemAnimation : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    std::string animationOpenedName = "Open";
    std::string animationCompletedName = "Complete";
    engine::Handle<engine::ui::CanvasGroup> completeAlpha;
    /// Says "opening" or "completed" while an animation plays.
    engine::Handle<engine::ui::Text> animationLabel;

protected:
    void Update() override;
    /// Plays `name` once no splash screen covers the item.
    engine::Routine StartAnimation(std::string name);
};
