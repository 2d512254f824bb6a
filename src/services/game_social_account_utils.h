/** @file game_social_account_utils.h Social sign-in of the player on the platform's service. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"
#include "platform/social_network_type.h"
#include "profile/social_accounts_data.h"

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

/// Starts a sign-in on that service; its result goes to `OnAuthenticated`.
void Authenticate(SocialNetworkType network);
/// Keeps the outcome in the settings, announces "SOCIAL_ACCOUNT_AUTHENTICATED" and has the
/// game restored against the server.
void OnAuthenticated(bool success);
/// False while a sign-in that the player started on the platform's service runs.
bool IsReady();

/// The account the player is known by besides the platform: FACEBOOK when the accounts hold
/// both the platform's id and a Facebook id and the player is signed in to Facebook, else the
/// platform's own network; NONE when not signed in or on a platform without a service.
SocialNetworkType GetSecondarySocialType(const DataModel::SocialAccountsData& accounts);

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
