/** @file race_screen_seams.h Stand-ins for the race's start and finish until they are built. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/routine.h"

/// SEAM: the start cutscenes, start lights and finish cutscene. At `StartAnimation` it waits a
/// second, sets `Go`, turns the lights green, switches the driver's input on and shows the HUD; a frame after `FinishStarted` it
/// sets the result phase the race controller judges, then `AfterFinish`.
class RaceStartFinishStandIn : public engine::Component {
public:
    static constexpr float kStartSeconds = 1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRacePhaseChanged(Events::Event& e);
    engine::Routine StartSequence();
    engine::Routine FinishSequence();
    engine::RoutineId start_{};
    bool starting_ = false;
};
