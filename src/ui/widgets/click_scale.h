/** @file click_scale.h A press effect: the control shrinks a little while held. */
#pragma once

#include "engine/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tween.h"

/// Tweens in real time, so a paused game still answers presses.
class ClickScale : public engine::Component,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::PointerUpHandler {
public:
    /// The control on the same object when not set.
    engine::Handle<engine::ui::Selectable> button;
    float scale = 0.95f;
    float timeUp = 0.1f;
    float timeDown = 0.1f;
    engine::ui::TweenPtr tweenScale;

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

protected:
    void Start() override;

private:
    void ScaleTo(float value, float duration);
};
