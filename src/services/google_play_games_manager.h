/** @file google_play_games_manager.h The games service of Android, over the sign-in stand-in. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "platform/social_network_type.h"

/// A user of the games service as it answers a user query.
struct SocialUserProfile {
    std::string id;
    std::string userName;
    std::shared_ptr<engine::Texture2D> image;  ///< none until loaded; the stand-in has none
};

namespace GooglePlayGamesManager {

/// Details page of the app in the Play store, taking the application identifier.
inline constexpr const char* StoreURI = "https://play.google.com/store/apps/details?id={0}";
inline constexpr const char* kApplicationId = "com.nightlane.game";

/// Configures the service once per process.
void Initialize();
bool IsAuthenticated();
std::optional<std::string> GetAccountId();
std::optional<std::string> GetAccountNickname();
/// The signed-in player as a user of the service, or none.
std::shared_ptr<SocialUserProfile> LocalUser();

void Authenticate(std::function<void(bool)> callback, SignInInteractivity interactivity);
void Authenticate(std::function<void(bool)> callback, bool silent);
void LogOut(std::function<void(bool)> callback);
/// One 100 ms wait when the state is not yet `expected`, then the state of that moment.
void WaitForResult(bool expected, std::function<void(bool)> callback);
/// The users of the service among the ids: only the signed-in player is known here.
std::vector<std::shared_ptr<SocialUserProfile>> LoadUsers(const std::vector<std::string>& ids);

void OpenStore();
void ReportScoreToLeaderboards(int score);
void ShowLeaderboards();
void OnLeaderboardsAccountAuthenticated(bool success);

}  // namespace GooglePlayGamesManager
