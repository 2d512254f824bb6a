/** @file cutscene_race_module.h A cutscene module of a race: it runs its routines on the race cutscene controller. */
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "race/screens/cutscenes/cutscene_module.h"

class CutsceneRaceController;

class CutsceneRaceModule : public CutsceneModule {
public:
    explicit CutsceneRaceModule(CutsceneRaceController& controller) : controller_(controller) {}

    CutsceneRaceController& Controller() const { return controller_; }

protected:
    /// The routine form of `Stop`: an active module goes inactive and its routine stops.
    void StopRoutine();
    /// Starts the routine on the controller and keeps it as `animation`.
    void Run(engine::Routine routine);

    engine::RoutineId animation;

private:
    CutsceneRaceController& controller_;
};
