/** @file loading_progress_bar_controller.cpp Moving the loading bar toward the percentage. */
#include "ui/loading_progress_bar_controller.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/time.h"
#include "ui/loading_progress_event.h"

namespace {
// Used for both adding and removing, so the two calls name the same object and method.
Events::EventHandler ProgressHandler(LoadingProgressBarController* bar) {
    return Events::EventHandler::Bind(bar, &LoadingProgressBarController::OnLoadingProgress);
}
}  // namespace

// Each showing starts from empty. The small target of 0.01 lets the bar begin to move before the
// first event arrives.
void LoadingProgressBarController::OnEnable() {
    EventManager::AddEventListener(LoadingProgressEvent::ID, ProgressHandler(this));
    progressSpeed = 1;
    progress = 0;
    progressDesired = 0.01f;
    Show();
}

void LoadingProgressBarController::OnDisable() {
    EventManager::RemoveEventListener(LoadingProgressEvent::ID, ProgressHandler(this));
}

// 40 percent becomes a target of 0.4. A lower figure than before pulls the bar back at once rather
// than gradually.
void LoadingProgressBarController::OnLoadingProgress(LoadingProgressEvent& e) {
    progressDesired = static_cast<float>(e.persentDone) / 100;
    if (progress > progressDesired) progress = progressDesired;
}

void LoadingProgressBarController::Update() {
    // With the default limits this is about 0.19 per second. Unscaled time keeps the bar moving
    // when game time is slowed or paused.
    progressSpeed = (progressSpeedMin + progressSpeedMax) / 2;
    progress = std::clamp(progress + progressSpeed * engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
    progress = std::min(progress, progressDesired);
    Show();
}

void LoadingProgressBarController::Show() {
    if (ProgressBar* bar = progressBar.Get()) bar->Fill(progress);
}
