/** @file google_play_games_manager.cpp The Android games service over the sign-in stand-in. */
#include "services/google_play_games_manager.h"

#include "core/console.h"
#include "core/routine_utils.h"
#include "engine/routine.h"
#include "platform/social_sign_in.h"
#include "platform/system_browser.h"

namespace GooglePlayGamesManager {
namespace {
bool initialized = false;
std::shared_ptr<SocialUserProfile> localUser;

std::string Name() { return platform::SocialSignIn::Instance().DisplayName().value_or(""); }
}  // namespace

void Initialize() {
    if (initialized) return;
    initialized = true;
    platform::SocialSignIn::Instance().Initialize();
}

bool IsAuthenticated() { return platform::SocialSignIn::Instance().IsSignedIn(); }
std::optional<std::string> GetAccountId() { return platform::SocialSignIn::Instance().AccountId(); }
std::optional<std::string> GetAccountNickname() { return platform::SocialSignIn::Instance().DisplayName(); }

std::shared_ptr<SocialUserProfile> LocalUser() {
    const auto id = GetAccountId();
    if (!id) return nullptr;
    if (!localUser || localUser->id != *id) localUser = std::make_shared<SocialUserProfile>(SocialUserProfile{*id, Name(), nullptr});
    return localUser;
}

void Authenticate(std::function<void(bool)> callback, SignInInteractivity interactivity) {
    Initialize();
    platform::SocialSignIn::Instance().SignIn(interactivity, [callback = std::move(callback)](bool success) {
        Console::Log(std::string("[GooglePlayGamesManager] Status: ") + (success ? "Success" : "Canceled"));
        if (success) Console::Log("[GooglePlayGamesManager] success login " + Name());
        if (callback) callback(success);
    });
}

void Authenticate(std::function<void(bool)> callback, bool silent) {
    Initialize();
    const auto interactivity = silent ? SignInInteractivity::NoPrompt : SignInInteractivity::CanPromptAlways;
    platform::SocialSignIn::Instance().SignIn(interactivity, [callback = std::move(callback)](bool success) {
        Console::Log(std::string("[GooglePlayGamesManager] ") + (success ? "Authenticated" : "Not signed in"));
        Console::Log(success ? "[GooglePlayGamesManager] success login " + Name() : "[GooglePlayGamesManager] failed login ");
        if (callback) callback(success);
    });
}

void LogOut(std::function<void(bool)> callback) {
    Console::Log("[GooglePlayGamesManager] log out " + Name());
    platform::SocialSignIn::Instance().SignOut();
    localUser.reset();
    if (callback) WaitForResult(false, std::move(callback));
}

void WaitForResult(bool expected, std::function<void(bool)> callback) {
    RoutineUtils::Start([](bool expected, std::function<void(bool)> callback) -> engine::Routine {
        if (IsAuthenticated() != expected) co_yield engine::WaitForSeconds(0.1f);
        callback(IsAuthenticated());
    }(expected, std::move(callback)));
}

std::vector<std::shared_ptr<SocialUserProfile>> LoadUsers(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<SocialUserProfile>> users;
    const auto local = LocalUser();
    for (const auto& id : ids)
        if (local && local->id == id) users.push_back(local);
    return users;
}

void OpenStore() {
    std::string address = StoreURI;
    address.replace(address.find("{0}"), 3, kApplicationId);
    SystemBrowser::OpenURL(address);
}

void ReportScoreToLeaderboards(int score) {
    // No leader board service answers here: the report fails.
    (void)score;
    Console::Log("[GooglePlayGamesManager] score reported: False");
}

void ShowLeaderboards() { Console::Log("[GooglePlayGamesManager] the games service has no leader-board screen here"); }

void OnLeaderboardsAccountAuthenticated(bool success) {
    if (success) ShowLeaderboards();
}

}  // namespace GooglePlayGamesManager
