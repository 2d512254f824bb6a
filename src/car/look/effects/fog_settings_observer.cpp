/** @file fog_settings_observer.cpp The fog switch. */
#include "car/look/effects/fog_settings_observer.h"

#include "engine/render_settings.h"
#include "state/game_settings.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"

// Sets the global fog flag from one of two settings, chosen by the current screen each time
// settings are applied.
void FogSettingsObserver::Apply(const GameSettings& settings) {
    // Without a UI controller the menu value applies.
    ScreenController* screen = UiController::IsInstantiated() ? UiController::Instance()->GetCurrentScreen() : nullptr;
    const bool race = screen && screen->Type == ScreenType::Race;
    engine::RenderSettings::fog = race ? settings.FogTrackEnabled : settings.FogMenuEnabled;
}
