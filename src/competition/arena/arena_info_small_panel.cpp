/** @file arena_info_small_panel.cpp The small league panel's display and its dialog. */
#include "competition/arena/arena_info_small_panel.h"

#include "competition/arena/league_progress.h"
#include "competition/leagues/leagues_info_dialog_controller.h"
#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "profile/profile_resources_changed_event.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Shows the player's league title and progress bar, both read from LeagueProgress::OfPlayer. Awake
// fills them once, and while the panel is enabled a change of league rating points or of the
// language fills them again. A click opens the leagues dialog and leaves the display alone.
void ArenaInfoSmallPanel::Awake() { UpdateProgress(); }

void ArenaInfoSmallPanel::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ArenaInfoSmallPanel::OnResourcesChanged));
    EventManager::AddEventListener("LOCALIZATION_CHANGED",
                                   Events::EventHandler::Bind(this, &ArenaInfoSmallPanel::OnLocalizationChanged));
}

void ArenaInfoSmallPanel::OnDisable() {
    // Bind is called again here, so object and method must be the same pair that OnEnable
    // registered under this id.
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ArenaInfoSmallPanel::OnResourcesChanged));
    EventManager::RemoveEventListener("LOCALIZATION_CHANGED",
                                      Events::EventHandler::Bind(this, &ArenaInfoSmallPanel::OnLocalizationChanged));
}

void ArenaInfoSmallPanel::OnResourcesChanged(Events::Event& e) {
    // The cast holds because this handler is registered only under
    // ProfileResourcesChangedEvent::ID; a change of another resource, such as fuel, redraws
    // nothing.
    if (static_cast<ProfileResourcesChangedEvent&>(e).ResourceId() == DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS)
        UpdateProgress();
}

void ArenaInfoSmallPanel::OnLocalizationChanged(Events::Event&) { UpdateProgress(); }

void ArenaInfoSmallPanel::UpdateProgress() {
    const LeagueProgress shown = LeagueProgress::OfPlayer();
    // The template adds this component before it assigns the two handles, so each is checked and a
    // missing one is skipped.
    if (auto* text = arenaTitle.Get()) text->text = shown.title;
    if (auto* bar = arenaProgress.Get()) bar->SetFillAmount(shown.fill);
}

void ArenaInfoSmallPanel::OnClick() {
    if (!UiController::IsInstantiated()) return;
    if (auto* leagues = UiController::Instance()->ShowDialog<LeaguesInfoDialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG))
        leagues->Initialize();
}
