/** @file tournament_timer_alert_controller.h The alert "Alerts/TournamentTicketAlert": the time to the next tournament ticket. */
#pragma once

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

class TournamentTimerAlertController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/TournamentTicketAlert";

    engine::Handle<engine::ui::Text> Timer;

    /// The localised "tournament_timer_alert" with the minutes and seconds to the next ticket;
    /// empty once that time has passed.
    void UpdateTimer();
    void OnSpeedUpHandler() { Close(true); }
    void CloseHandler() { Close(false); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
    bool started_ = false;
};
