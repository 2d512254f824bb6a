/** @file button_arena_controller.cpp The arena button's league display, its screen and its quick race. */
#include "competition/arena/button_arena_controller.h"

#include "competition/arena/arena_race_start.h"
#include "competition/arena/league_progress.h"
#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "profile/profile_resources_changed_event.h"
#include "race/screens/settings_race_dialog_controller.h"
#include "ui/ui_controller.h"

// Keeps the arena button's league title and bar current and starts the settings race. Enabling
// refreshes the display, subscribes to resource and language changes and puts StartRace into the
// settings dialog's static callback; disabling removes the listeners and the callback. A click on
// the button only opens the details screen, while the race starts through that callback.
void ButtonArenaController::OnEnable() {
    // Needed at each enabling, because changes that came while the listeners were removed went
    // unseen.
    UpdateProgress();
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ButtonArenaController::OnResourcesChanged));
    EventManager::AddEventListener("LOCALIZATION_CHANGED",
                                   Events::EventHandler::Bind(this, &ButtonArenaController::OnLocalizationChanged));
    const auto self = GetHandle<ButtonArenaController>();
    SettingsRaceDialogController::startRace = [self] {
        if (self) self->StartRace();
    };
}

void ButtonArenaController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ButtonArenaController::OnResourcesChanged));
    EventManager::RemoveEventListener("LOCALIZATION_CHANGED",
                                      Events::EventHandler::Bind(this, &ButtonArenaController::OnLocalizationChanged));
    // The slot is shared and is emptied here whoever filled it last, so this relies on a single
    // enabled button at a time.
    SettingsRaceDialogController::startRace = nullptr;
}

void ButtonArenaController::OnResourcesChanged(Events::Event& e) {
    // The cast relies on this handler being registered only under
    // ProfileResourcesChangedEvent::ID; other resources are ignored.
    if (static_cast<ProfileResourcesChangedEvent&>(e).ResourceId() == DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS)
        UpdateProgress();
}

void ButtonArenaController::OnLocalizationChanged(Events::Event&) { UpdateProgress(); }

void ButtonArenaController::UpdateProgress() {
    const LeagueProgress shown = LeagueProgress::OfPlayer();
    if (auto* text = subTitle.Get()) text->text = shown.title;
    if (auto* bar = progress.Get()) bar->SetFillAmount(shown.fill);
}

void ButtonArenaController::OnClick() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::ArenaDetails, {}, true);
}

void ButtonArenaController::StartRace() {
    // Prepare replaces the initial CrowdRaces and NORMAL before Launch reads the fields; without a
    // profile it returns false and nothing starts.
    if (!ArenaRaceStart::Prepare(settingsRaceType, settingsComplexity)) return;
    StartRoutine(QuickRaceLauncher::Launch(settingsRaceType, settingsComplexity, ArenaRaceStart::ButtonCopy()));
}
