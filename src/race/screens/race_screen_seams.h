/** @file race_screen_seams.h Stand-ins for the race's start, finish and post-race until they are built. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/routine.h"

class RaceScreenController;

/// The race screen's calls into neighbours not built yet, each marked SEAM with the operation
/// that replaces it.
namespace RaceScreenSeams {

/// SEAM: RaceScreenController::FinishedNext (the post-race sequence): the result in a message,
/// then the DEFAULT splash, the track scene unloaded and the map.
engine::Routine FinishedNext(RaceScreenController& screen, bool won, std::string result);

}  // namespace RaceScreenSeams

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
