/** @file social_log_in_alert_controller.cpp The sign-in alert closes itself once the player is signed in. */
#include "services/social_log_in_alert_controller.h"

#include "core/event_manager.h"
#include "services/game_social_account_utils.h"

// Listens for sign-in changes while the alert is enabled and closes it once the player is signed
// in. OnClickLogin just starts the sign-in; the closing comes later, through the event.
void SocialLogInAlertController::OnEnable() {
    EventManager::AddEventListener("SOCIAL_ACCOUNT_AUTHENTICATED",
                                   Events::EventHandler::Bind(this, &SocialLogInAlertController::OnSocialAccountHandler));
}

void SocialLogInAlertController::OnDisable() {
    // Binds the same object and method as OnEnable, so that the listener added there is the one
    // removed.
    EventManager::RemoveEventListener("SOCIAL_ACCOUNT_AUTHENTICATED",
                                      Events::EventHandler::Bind(this, &SocialLogInAlertController::OnSocialAccountHandler));
}

void SocialLogInAlertController::OnClickLogin() { GameSocialAccountUtils::Authenticate(); }

void SocialLogInAlertController::OnSocialAccountHandler(Events::Event&) {
    // The event also follows failed sign-ins and log-outs, so the state has to be checked before
    // closing.
    if (GameSocialAccountUtils::IsAuthenticated()) Close(true);
}
