/** @file race_screen_context.h What the race screen shows besides its HUD panel. */
#pragma once

#include "engine/ui/view_model.h"
#include "state/global_data.h"

/* Holds the race screen's own observable state, which starts switched off or at zero, apart from
   IsDebug. */
class RaceScreenContext : public engine::ui::ViewModel {
public:
    /* Doubles as the guard that lets the post-race sequence start only once. */
    engine::ui::ObservableProperty<bool> IsFinished{this, "IsFinished", false};
    engine::ui::ObservableProperty<bool> IsRaceUiVisible{this, "IsRaceUiVisible", false};
    /* Read from the global setting at construction; a later change there is not followed. */
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    engine::ui::ObservableProperty<bool> JammerTargetVisible{this, "JammerTargetVisible", false};
    engine::ui::ObservableProperty<bool> JammerVisible{this, "JammerVisible", false};
    engine::ui::ObservableProperty<float> JammingAlpha{this, "JammingAlpha", 0.0f};
    engine::ui::ObservableProperty<float> JammingProgress{this, "JammingProgress", 0.0f};
};
