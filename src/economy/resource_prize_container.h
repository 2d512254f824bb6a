/** @file resource_prize_container.h A prize view with its watch-video button and amount animation. */
#pragma once

#include <functional>
#include <vector>

#include "economy/resource_container.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ui/geometry.h"
#include "engine/ui/tween.h"

class ResourcePrizeContainer : public ResourceContainer {
public:
    static constexpr float kScaleUp = 1.5f;
    static constexpr float kScaleSeconds = 0.25f;
    static constexpr float kCountSeconds = 1;
    static constexpr engine::ui::Color kOrange{1.0f, 0.5493972f, 0.1462264f, 1.0f};

    engine::Handle<engine::GameObject> adsLayout;
    /// What the amount pulse scales; the amount label's object when unset.
    engine::Handle<engine::GameObject> resourceAmountLayout;
    engine::Handle<engine::Animator> animator;
    /// The template's first value of the video button's flag.
    bool showAdsButton = false;
    /// Called by the video button with this view; an owner adds its own to those set.
    std::vector<std::function<void(ResourcePrizeContainer&)>> OnAdsClick;

    engine::Animator* Animator() const { return animator.Get(); }
    bool ShowAdsButton() const { return showAdsButton; }
    /// An unchanged value does nothing; a change refreshes at once, shown or not.
    void ShowAdsButton(bool show);
    bool IsAdsButtonShown() const { return showAdsButton; }
    void OnAdsBtnClickHandler();
    void OnAdsButtonClick() { OnAdsBtnClickHandler(); }

    /// Up to 1.5 times its size and orange in 0.25 s, counts from the stored item's amount to the
    /// value until 1.25 s, back to size and white by 1.5 s. The stored item stays.
    void AnimateAmount(int value);
    int ShownAmount() const { return shown_; }

protected:
    void Refresh() override;

private:
    int shown_ = 0;
    engine::ui::TweenPtr animation_;
};
