/** @file button_tournaments_controller.h The hub's championship day button: the time left in the day, the championship, the retry. */
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"

class ButtonTournamentsController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> subTitle;
    engine::Handle<engine::ui::Image> progress;
    /// On the map hub the hub runs a pending championship retry itself, so the button starts
    /// none: one request, one race.
    bool hubRunsRetry = false;

    void OnClick();
    void UpdateTournamentTimer();
    /// Takes the pending retry (clearing the flag) and replays the last championship race; false
    /// when none is pending or it cannot be repeated.
    bool RetryLastChampionship();

    static ButtonTournamentsController& AddTo(engine::GameObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
};
