/** @file championship_button_controller.h The hub's championship widget: events open and not run, the time to the reset, and the marker. */
#pragma once

#include <vector>

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"

/// Only reads `ChampionshipLastUpdate`: the dialog and the leader board move it.
class ChampionshipButtonController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> timer, counterText;
    engine::Handle<engine::ui::Image> progress;
    std::vector<engine::Handle<engine::GameObject>> counterObj, markerObj;

    void UpdateMarker();
    void UpdateTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimerRoutine();
    void OnUpdate(Events::Event& e);
    engine::RoutineId timer_;
};
