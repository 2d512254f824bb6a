/** @file resource_prize_container.h A prize view with its watch-video button and amount animation. */
#pragma once

#include <functional>

#include "economy/resource_container.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ui/tween.h"

class ResourcePrizeContainer : public ResourceContainer {
public:
    static constexpr float kScaleUp = 1.5f;
    static constexpr float kScaleSeconds = 0.25f;
    static constexpr float kCountSeconds = 1;

    engine::Handle<engine::GameObject> adsLayout;
    engine::Handle<engine::Animator> animator;
    /// Raised by the video button with this view.
    std::function<void(ResourcePrizeContainer&)> OnAdsClick;

    /// Shows the amount at once while the view is enabled, else when it is enabled.
    void UpdateWith(const DataModel::Constants::ResourceItem& item);
    void ShowAdsButton(bool show);
    bool IsAdsButtonShown() const;
    /// The video button's press.
    void OnAdsButtonClick();
    /// Up to 1.5 times its size in 0.25 s turning orange, counts from the shown amount to the value
    /// in 1 s, back in 0.25 s and white again.
    void AnimateAmount(int value);
    int ShownAmount() const { return shown_; }

protected:
    void OnEnable() override;

private:
    void Show();
    bool pending_ = false;
    int shown_ = 0;
    engine::ui::TweenPtr animation_;
};
