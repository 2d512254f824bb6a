/** @file map_tutorial.h The two map tutorials: hint panels faded in and out over the hub, one bound button per step. */
#pragma once

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "ui/dialog_controller.h"

namespace MapTutorialFades {
/// Opacity from 0 to 1 over `seconds` of engine time, then interactive and blocking. At least
/// two frames; the last shown frame is at full opacity.
engine::Routine FadeIn(engine::Handle<engine::ui::CanvasGroup> panel, float seconds);
/// Not interactive nor blocking at once, then opacity from 1 to 0 the same way.
engine::Routine FadeOut(engine::Handle<engine::ui::CanvasGroup> panel, float seconds);
/// Opacity 0, not interactive, not blocking.
void Hide(engine::ui::CanvasGroup* panel);
}  // namespace MapTutorialFades

/// From the market to a crate, then to the car list and a free car's claim.
class MapTutorial : public DialogController {
public:
    engine::Handle<engine::ui::CanvasGroup> _01, _02, _03, _04;
    bool canContinue = false;
    float animation_time = 0.3f;

    void MarketHandler();
    void CrateHandler();
    void CarsHandler();
    void ClaimHandler();

protected:
    void Awake() override;

private:
    engine::Routine Tutorial00();
    engine::Routine Tutorial01();
    engine::Routine Tutorial02();
    engine::Routine Tutorial03();
    engine::Routine Tutorial04();
};

/// From the map to the career and a race.
class MapTutorial2 : public DialogController {
public:
    engine::Handle<engine::ui::CanvasGroup> _01, _02, _03;
    float animation_time = 0.3f;

    void MapHandler();
    void CareerHandler();
    void RaceHandler();

protected:
    void Awake() override;

private:
    engine::Routine Tutorial00();
    engine::Routine Tutorial01();
    engine::Routine Tutorial02();
    engine::Routine Tutorial03();
};
