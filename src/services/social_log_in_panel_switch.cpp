/** @file social_log_in_panel_switch.cpp The Google Play Games or Game Center variant, by the primary platform. */
#include "services/social_log_in_panel_switch.h"

#include "engine/game_object.h"
#include "services/game_social_account_utils.h"

void SocialLogInPanelSwitch::Apply() {
    const SocialNetworkType platform = GameSocialAccountUtils::SocialPlatform();
    if (engine::GameObject* object = google.Get()) object->SetActive(platform == SocialNetworkType::GOOGLE_PLAY);
    if (engine::GameObject* object = gameCenter.Get()) object->SetActive(platform == SocialNetworkType::APPLE);
}
