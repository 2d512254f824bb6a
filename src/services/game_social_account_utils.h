/** @file game_social_account_utils.h Social sign-in of the player on the platform's service. */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/social_network_type.h"

namespace GameSocialAccountUtils {

/// The platform's social network type, as the application manager's scene sets it.
SocialNetworkType SocialPlatform();
void SetSocialPlatform(SocialNetworkType type);

/// Silent sign-in at start. The callback runs exactly once, on the main loop: at once when the
/// platform has no service or the last sign-in was refused, else with the service's later answer.
void AuthenticateOnLoad(std::function<void(bool)> callback, SignInInteractivity interactivity);

bool IsAuthenticated();
/// The signed-in account of the platform's own network, or none.
std::optional<std::string> GetPrimarySocialId();

}  // namespace GameSocialAccountUtils
