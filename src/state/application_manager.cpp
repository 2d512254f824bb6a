/** @file application_manager.cpp The pause, the time defaults and the free-silvers timer. */
#include "state/application_manager.h"

#include "engine/time.h"

void ApplicationManager::Update() {
    // The cooldown lives here, not in a routine, so that the reloads that stop every routine of
    // the manager do not stop it.
    if (freeSilversRunning_) {
        freeSilversTimer -= engine::Time::UnscaledDeltaTime();
        if (freeSilversTimer <= 0) {
            freeSilversTimer = 0;
            freeSilversRunning_ = false;
        }
    }
}

void ApplicationManager::StartAdsFreeSilversTimer(float seconds) {
    freeSilversTimer = seconds;
    freeSilversRunning_ = seconds > 0;
}

void ApplicationManager::Pause() {
    if (engine::Time::TimeScale() == 0) return;
    timeScaleBeforePause = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
}

void ApplicationManager::Unpause() { engine::Time::SetTimeScale(timeScaleBeforePause); }

bool ApplicationManager::IsPaused() { return engine::Time::TimeScale() == 0; }

void ApplicationManager::ResetTimeDefaults() {
    engine::Time::SetFixedDeltaTime(fixedDeltaTimeDefault);
    engine::Time::SetTimeScale(1);
}
