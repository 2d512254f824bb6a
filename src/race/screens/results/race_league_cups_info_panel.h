/** @file race_league_cups_info_panel.h The pool of league cups and when it grows next. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine::ui {
class Text;
}

/// Refreshes itself every 0.5 s while it lives.
class RaceLeagueCupsInfoPanel : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    engine::Handle<engine::ui::Text> counterLabel;
    engine::Handle<engine::ui::Text> timerLabel;
    engine::Handle<engine::GameObject> timerLayout;
    int maxAmount = 0;
    int recoveryCount = 0;
    int recoveryTime = 0;  ///< minutes

    void Refresh();
    void Destruct() { StopAllRoutines(); }

protected:
    void Start() override;
    void OnDestroy() override { Destruct(); }

private:
    engine::Routine RefreshRoutine();
};
