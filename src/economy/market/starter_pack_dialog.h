/** @file starter_pack_dialog.h "StarterPackOffer": a live offer popped up on the hub. */
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "ui/dialog_controller.h"

class StarterPackController;

/// What a closing pop-up flies to; registered while enabled.
class SpecialOfferDialogAnimationTarget : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

class StarterPackDialog : public DialogController {
public:
    engine::Handle<StarterPackController> StarterPack;
    engine::Handle<engine::GameObject> content;
    float animationTime = 0;
    float animationTimeMax = 0.3f;
    bool isAnimated = false;

    /// Buys, then closes with true even when the purchase stopped at the alert.
    void Buy();
    void CloseWithAnimation() { Animate(); }
    /// Shrinks towards the registered target; without one the pop-up closes at once.
    void Animate();

protected:
    void Update() override;

private:
    engine::Handle<SpecialOfferDialogAnimationTarget> target_;
};
