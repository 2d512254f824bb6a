/** @file arena_timer_alert_controller.cpp The league timer alert's once-a-second tick. */
#include "competition/arena/arena_timer_alert_controller.h"

// Runs a loop that calls UpdateTimer and then waits a second, stopping the earlier routine first
// so that repeated Initialize calls leave one loop ticking.
void ArenaTimerAlertController::Initialize(int value) {
    index = value;
    if (timer_) StopRoutine(timer_);
    timer_ = StartRoutine(TimerRoutine());
}

engine::Routine ArenaTimerAlertController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

void ArenaTimerAlertController::OnSpeedUpHandler() { Close(true); }
