/** @file button_race_settings_controller.h The hub's race settings button: the next quick race and the league bar. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"

class ButtonRaceSettingsController : public engine::Component {
public:
    /// The league points the last button showed, for every button of the process; −1 before any.
    static inline int prevRating = -1;

    engine::Handle<engine::ui::Text> progressText, leagueTitleText, raceTypeText, raceComplexityText, prizeCupText;
    engine::Handle<engine::ui::Image> arenaProgress, imageType;
    /// Only switched on here; it hides itself.
    engine::Handle<engine::GameObject> expSplashAnimator;

    float animationTime = 0.5f;
    int currRating = 0;
    RaceOrigin type = RaceOrigin::auto_;
    ComplexityType complex = ComplexityType::AUTO;

    void OnClick();
    void UpdateRaceSettings();
    void UpdateLeagueProgress(bool animated);
    void ApplyProgress();

    /// The localisation keys of the labels; the empty key for the kinds and levels without one.
    static const char* RaceTypeKey(RaceOrigin origin);
    static const char* ComplexityKey(ComplexityType complexity);

    static ButtonRaceSettingsController& AddTo(engine::GameObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Animate(int start, int end);
    void OnModeChanged(Events::Event&);
    void OnRatingUpdated(Events::Event&);
    void OnLocalizationChanged(Events::Event&);
    engine::RoutineId animation_;
};
