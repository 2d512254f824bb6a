/** @file color_grading_effect.cpp The colour grading switch. */
#include "car/look/effects/color_grading_effect.h"

#include "core/event_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/settings/post_processing_changed_event.h"

// Keeps one flag in step with two events: the general settings change, through the base class, and
// the post-processing event handled here.
void ColorGradingEffect::Awake() {
    // Without the base call, general settings changes would go unheard.
    SettingsObserver::Awake();
    EventManager::AddEventListener(PostProcessingChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ColorGradingEffect::OnPostProcessingChanged));
}

void ColorGradingEffect::OnDestroy() {
    EventManager::RemoveEventListener(PostProcessingChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ColorGradingEffect::OnPostProcessingChanged));
    SettingsObserver::OnDestroy();
}

void ColorGradingEffect::Apply(const GameSettings& settings) {
    // on unless settings exist that switch it off
    active = !GlobalData::GameSettings || settings.PostProcess;
}

void ColorGradingEffect::OnPostProcessingChanged(Events::Event& e) {
    // Uses the event's own value, not the stored settings.
    active = static_cast<PostProcessingChangedEvent&>(e).Enabled;
}
