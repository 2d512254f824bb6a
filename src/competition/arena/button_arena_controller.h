/** @file button_arena_controller.h The hub's arena button: the league and the way to the next one, and the settings race's start. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"

/// While enabled it is what the race settings dialog's start calls. It runs no retry: the hub's
/// initialization owns `RetryCurrentRace`, so one request makes one launch.
class ButtonArenaController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> subTitle;
    engine::Handle<engine::ui::Image> progress;
    RaceOrigin settingsRaceType = RaceOrigin::CrowdRaces;
    ComplexityType settingsComplexity = ComplexityType::NORMAL;

    void OnClick();
    void StartRace();
    void UpdateProgress();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesChanged(Events::Event& e);
    void OnLocalizationChanged(Events::Event& e);
};
