/** @file game_social_account_utils.h The player's social accounts: sign-in, sign-out, names and pictures. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"
#include "engine/routine.h"
#include "platform/social_network_type.h"
#include "profile/social_accounts_data.h"

struct UserData;
struct SocialUserProfile;
namespace DataModel {
struct ProfileData;
}

namespace GameSocialAccountUtils {

using PictureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;
using NameCallback = std::function<void(const std::string&)>;

/// The platform's primary network, as the application manager's scene sets it.
SocialNetworkType SocialPlatform();
void SetSocialPlatform(SocialNetworkType type);

/// The sign-in at start. The callback runs exactly once: at once when the platform has no service
/// or the last primary sign-in failed or was ended (debug off), else with the service's answer.
void AuthenticateOnLoad(std::function<void(bool)> callback, SignInInteractivity interactivity);

bool IsAuthenticated();
bool IsAuthenticatedIn(SocialNetworkType type);
/// The signed-in account of the primary network, or none.
std::optional<std::string> GetPrimarySocialId();

/// Interactive sign-in on the primary network, or on one service.
void Authenticate();
void Authenticate(SocialNetworkType network);
/// The handler of interactive primary results: kept in the settings, the profile's accounts
/// updated, "SOCIAL_ACCOUNT_AUTHENTICATED", and the game restored against the server.
void OnAuthenticated(bool success);
/// False while a sign-in that the player started on the games service runs.
bool IsReady();

/// Sign-out of the primary network (Facebook with it), or of Facebook alone.
void LogOut();
void LogOut(SocialNetworkType network);
void OnLoggedOut(bool success);

/// Copies the signed-in accounts into the profile, then applies the nickname rule.
void UpdateSocialAccounts(DataModel::ProfileData& profile);
void UpdateSocialAccounts(UserData& profile);
/// A linked account's name becomes the nickname ("NICKNAME_CHANGED" when it changes it).
void UpdateGuestNickname(DataModel::ProfileData& profile);

/// The account a record is shown by: FACEBOOK when it holds both the primary id and a Facebook
/// id and the local player is logged in to Facebook, else the primary network; NONE while the
/// local player is not signed in or on a platform without a primary network.
SocialNetworkType GetSecondarySocialType(const DataModel::SocialAccountsData& accounts);
/// That account's id; none without the record's primary id.
std::optional<std::string> GetSecondarySocialId(const DataModel::SocialAccountsData& accounts);

/// The player's own picture from the secondary account; none when there is none.
void RequestPublicUserPicture(PictureCallback onPicture);
/// Another player's name and picture through that record's secondary account.
void RequestPublicUserDetails(const DataModel::SocialAccountsData& accounts, NameCallback onName, PictureCallback onPicture);
void RequestPublicUserDetails(const std::optional<std::string>& id, SocialNetworkType type, NameCallback onName,
                              PictureCallback onPicture);
/// Up to ten 0.1 s waits for the user's picture, then calls back with what is there (maybe none).
engine::Routine WaitForSocialUserPicture(std::shared_ptr<SocialUserProfile> user, PictureCallback onPicture);

void OpenGameStorePage();
void ShowLeaderboards();
void ReportScoreToLeaderboards(int score);

/// An account's name as the game keeps it: control characters removed.
std::string CleanAccountName(const std::string& name);

}  // namespace GameSocialAccountUtils
