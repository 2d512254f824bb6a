/** @file new_arena_alert_controller.cpp The new league's name, its crate gains, and the rate-us request on close. */
#include "competition/arena/new_arena_alert_controller.h"

#include <string>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/utils/string_utils.h"
#include "economy/crate_slots_utils.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Fills a dialog about the player's current league once at start and lets it end in two ways. The
// close button leaves a request on the profile, dispatches the rate-us event and closes with true;
// the broadcast that closes dialogs ends it with false and requests nothing. That broadcast is
// listened to between enabling and disabling. Without a current league the texts stay as they were
// built.
void NewArenaAlertController::Start() {
    config = LeagueUtils::GetCurrentLeague();
    if (!config) return;
    if (auto* t = arenaTitle.Get()) t->text = LocalizationManager::Get(config->name);
    if (auto* t = cardPercentsText.Get())
        t->text = LocalizationManager::Get("league_average_cards",
                                           {std::to_string(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(config->index))});
    if (auto* t = coinPercentsText.Get())
        t->text = StringUtils::Prefixed("+", std::to_string(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(config->index))) + "%";
}

void NewArenaAlertController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &NewArenaAlertController::OnCloseAllDialogs));
}

void NewArenaAlertController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &NewArenaAlertController::OnCloseAllDialogs));
}

void NewArenaAlertController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void NewArenaAlertController::OnCloseBtnClickHabdler() {
    // Set before the event goes out, so a listener that looks at the profile finds the request
    // there.
    if (const auto& user = GlobalData::UserProfile) user->needShowRateUsDialog = true;
    EventManager::DispatchEvent("RATE_US");
    Close(true);
}
