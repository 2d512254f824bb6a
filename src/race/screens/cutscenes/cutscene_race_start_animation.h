/** @file cutscene_race_start_animation.h The start selection: which start cutscene a race opens with. */
#pragma once

#include "race/screens/cutscenes/cutscene_race_module.h"

/// Runs at `StartAnimation`: the race music, then the first rule that holds of the start
/// minigame, a camera-on-tail start, a moving start, a standing drag race (straight to `Ready`)
/// or the standing start; in a brake race the brake start. It stays inactive itself.
class CutsceneRaceStartAnimation : public CutsceneRaceModule {
public:
    using CutsceneRaceModule::CutsceneRaceModule;
    void Start() override;
};
