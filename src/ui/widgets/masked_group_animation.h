/** @file masked_group_animation.h A masked reveal that follows the loading overlay. */
#pragma once

#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

// Declares a component that uncovers its content when the splash screen goes and covers it again
// when the screen returns.
class SplashScreenController;

class MaskedGroupAnimation : public engine::Component {
public:
    // Seconds between the splash screen's hiding and the start of the reveal.
    float delayAppear = 0;
    float delayHide = 0;
    /// Fill amount and alpha per second.
    float speed = 1;
    engine::Handle<engine::ui::Image> mask;
    engine::Handle<engine::ui::Image> overlay;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnOverlayHidden();
    void OnOverlayShown();
    void After(float delay, bool toHide);

    engine::ui::Color overlayColor;
    // True moves the mask's fill to 1 and the overlay's alpha to 0; false the reverse.
    bool directionToHide = false;
    // Stays false until the first delay has passed, and Update does nothing before that.
    bool animate = false;

    // The controller that the two listener ids below belong to.
    engine::Handle<SplashScreenController> splash_;
    engine::ui::UiEvent<>::ListenerId hideListener_ = 0;
    engine::ui::UiEvent<>::ListenerId showListener_ = 0;
};
