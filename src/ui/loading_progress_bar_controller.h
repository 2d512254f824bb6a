/** @file loading_progress_bar_controller.h The game-load overlay's bar, following the load. */
#pragma once

#include "engine/handle.h"
#include "ui/widgets/progress_bar.h"

class LoadingProgressEvent;

/// The bar never runs ahead of the last percentage and moves at the middle of its two speed
/// limits on real time, so it needs about five seconds from empty to full whatever the load says.
class LoadingProgressBarController : public engine::Component {
public:
    engine::Handle<ProgressBar> progressBar;
    float progress = 0;
    float progressDesired = 0;
    float progressSpeed = 1;
    float progressSpeedMax = 1.0f / 3;
    float progressSpeedMin = 1.0f / 18;

    void OnLoadingProgress(LoadingProgressEvent& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show();
};
