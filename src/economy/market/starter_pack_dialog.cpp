/** @file starter_pack_dialog.cpp The offer pop-up's purchase and its closing flight. */
#include "economy/market/starter_pack_dialog.h"

#include <algorithm>

#include "core/service_locator.h"
#include "economy/dialog_back_key.h"
#include "economy/market/starter_pack_controller.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

// Sells the offer behind the pop-up, or dismisses it with a flight that shrinks it towards a
// target found through the service locator. The target registers itself while enabled; `Animate`
// looks it up and starts the flight, and `Update` then moves the pop-up frame by frame until it
// closes with false.
void SpecialOfferDialogAnimationTarget::OnEnable() { ServiceLocator::Register<SpecialOfferDialogAnimationTarget>(this); }

void SpecialOfferDialogAnimationTarget::OnDisable() {
    // Another target may have registered since, and its entry must survive this one's disabling.
    if (ServiceLocator::Resolve<SpecialOfferDialogAnimationTarget>() == this)
        ServiceLocator::Deregister<SpecialOfferDialogAnimationTarget>();
}

void StarterPackDialog::Buy() {
    if (auto* pack = StarterPack.Get()) pack->OnBuy();
    Close(true);
}

void StarterPackDialog::Animate() {
    auto* target = ServiceLocator::Resolve<SpecialOfferDialogAnimationTarget>();
    if (!target) {
        Close(false);
        return;
    }
    target_ = target->GetHandle<SpecialOfferDialogAnimationTarget>();
    animationTime = 0;
    isAnimated = true;
    // Its buttons do nothing more while it flies away.
    if (auto* object = content.Get()) {
        auto* group = object->GetComponent<engine::ui::CanvasGroup>();
        if (!group) group = &object->AddComponent<engine::ui::CanvasGroup>();
        group->interactable = false;
    }
}

void StarterPackDialog::Update() {
    if (!IsOpened()) return;
    if (!isAnimated) {
        if (DialogBackKey::Pressed(*this)) CloseWithAnimation();
        return;
    }
    // At 0.15 s of 0.3 s, `f` is 0.5 and the pop-up has half its size.
    const float f = std::clamp(animationTime / animationTimeMax, 0.0f, 1.0f);
    auto* object = content.Get();
    auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* to = target_.Get();
    auto* toRect = to ? to->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (object) object->transform().localScale = {1 - f, 1 - f, 1 - f};
    if (rect) {
        // The blend starts from the current position, not a stored start, so the flight runs ahead
        // of linear; at `f` = 1 it lands exactly on the target.
        if (toRect) rect->SetAnchoredPosition(rect->anchoredPosition() * (1 - f) + toRect->anchoredPosition() * f);
    }
    animationTime += engine::Time::DeltaTime();
    if (f >= 1) Close(false);
}
