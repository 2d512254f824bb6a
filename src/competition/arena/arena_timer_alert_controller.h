/** @file arena_timer_alert_controller.h A league timer alert that nothing opens yet: its timer ticks and shows nothing. */
#pragma once

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

class ArenaTimerAlertController : public DialogController {
public:
    engine::Handle<engine::ui::Text> Timer;
    int index = 0;

    void Initialize(int value);
    void UpdateTimer() {}
    void OnSpeedUpHandler();

private:
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
};
