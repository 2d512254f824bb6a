/** @file game_social_account_utils.h Social sign-in of the player on the platform's service. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"
#include "profile/social_accounts_data.h"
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

/// The id shown for an account: the linked Facebook id, else the platform's own id. None while
/// the player is not signed in, and so always without a social service.
std::optional<std::string> GetSecondarySocialId(const DataModel::SocialAccountsData& accounts);
/// Name and picture of the secondary account. No social service answers here: the name is the
/// one stored with the account, the picture none, both at once.
void RequestPublicUserDetails(const DataModel::SocialAccountsData& accounts,
                              std::function<void(const std::string&)> onName,
                              std::function<void(std::shared_ptr<engine::Texture2D>)> onPicture);
/// The player's own picture: none, at once.
void RequestPublicUserPicture(std::function<void(std::shared_ptr<engine::Texture2D>)> onPicture);

}  // namespace GameSocialAccountUtils
