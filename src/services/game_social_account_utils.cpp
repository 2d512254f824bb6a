/** @file game_social_account_utils.cpp Social accounts over the platform adapters. */
#include "services/game_social_account_utils.h"

#include <memory>

#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "platform/social_sign_in.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/analytics/facebook_manager.h"
#include "services/apple_play_store_manager.h"
#include "services/google_play_games_manager.h"
#include "services/sign_in_with_apple_manager.h"
#include "state/application_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

namespace GameSocialAccountUtils {
namespace {
// Gives the game one way to sign in, sign out and read names and pictures across several social
// networks. One network is the primary store account, chosen by this variable; Facebook is an
// addition that counts only while the primary account is signed in. Sign-in results are saved in
// the settings, copied into the loaded profile and then announced by an event, in that order, so
// listeners find the profile up to date. Pictures come back through callbacks, at once or after a
// short polling routine.
SocialNetworkType socialPlatform = SocialNetworkType::GOOGLE_PLAY;
// Starts true, turns false when an interactive Google sign-in begins and returns to true at the
// end of OnAuthenticated. Code that waits on IsReady depends on that callback coming.
bool ready = true;

bool HasId(const std::optional<std::string>& id) { return id && !id->empty(); }
const char* Bool(bool value) { return value ? "True" : "False"; }

// Null when the manager does not exist, so callers test the result, or call FacebookLoggedIn
// first, which covers that case.
FacebookManager* Facebook() { return FacebookManager::IsInstantiated() ? FacebookManager::Instance() : nullptr; }
bool FacebookLoggedIn() {
    auto* facebook = Facebook();
    return facebook && facebook->IsUserLoggedIn();
}

// The saved value decides at the next load whether AuthenticateOnLoad tries Google again. Without
// loaded settings the result is only logged.
void SaveAuthState(bool success) {
    Console::Log(std::string("[GameSocialAccountUtils] OnAuthenticated ") + Bool(success));
    if (!GlobalData::GameSettings) return;
    GlobalData::GameSettings->LastMobileAuthState = success;
    GlobalData::SaveSettings();
}

void UpdateLoadedProfile() {
    if (auto* profile = GlobalData::Profile()) UpdateSocialAccounts(*profile);
}

// The profile is refreshed before the event so that listeners read the new Facebook id and name.
// Unlike OnAuthenticated, this leaves the saved store sign-in state alone.
void OnFacebookLoginFinish() {
    UpdateLoadedProfile();
    EventManager::DispatchEvent("SOCIAL_ACCOUNT_AUTHENTICATED");
}

std::optional<std::string> Clean(const std::optional<std::string>& name) {
    return name ? std::optional(CleanAccountName(*name)) : std::nullopt;
}
}  // namespace

SocialNetworkType SocialPlatform() { return socialPlatform; }
void SetSocialPlatform(SocialNetworkType type) { socialPlatform = type; }

std::string CleanAccountName(const std::string& name) {
    std::string clean;
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative, fail
    // the test and break UTF-8 names. A tab or a 0x7f byte is dropped, so "A", tab, "B" becomes
    // "AB".
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7f) clean.push_back(static_cast<char>(c));
    return clean;
}

void AuthenticateOnLoad(std::function<void(bool)> callback, SignInInteractivity interactivity) {
    switch (socialPlatform) {
        case SocialNetworkType::GOOGLE_PLAY: {
            GooglePlayGamesManager::Initialize();
            const auto last = GlobalData::GameSettings ? GlobalData::GameSettings->LastMobileAuthState : std::nullopt;
            // An unset state counts as true, so a first run tries to sign in. After a failure or a
            // logout the saved false skips the attempt, unless debug mode is on or the platform
            // layer asks for it.
            if (last.value_or(true) || GlobalData::IsDebug || platform::SocialSignIn::Instance().SignInAskedAtStart()) {
                GooglePlayGamesManager::Authenticate(
                    [callback = std::move(callback)](bool success) {
                        Console::Log(std::string("Authenticate result: ") + Bool(success));
                        SaveAuthState(success);
                        callback(success);
                    },
                    interactivity);
            } else {
                SaveAuthState(false);
                // Answered at once, before this function returns, so the caller must be ready for
                // the callback by then.
                callback(false);
            }
            return;
        }
        case SocialNetworkType::APPLE:
            if (ApplePlayStoreManager::IsAuthenticated()) {
                SaveAuthState(true);
                // The load's own answer goes only to the given callback. Later results take the
                // full route through OnAuthenticated, which also updates the profile and
                // dispatches the event.
                ApplePlayStoreManager::callback = [](bool success) { OnAuthenticated(success); };
                callback(true);
                return;
            }
            // Serves the first result only and then puts the general handler in its own place.
            ApplePlayStoreManager::callback = [callback = std::move(callback)](bool success) mutable {
                SaveAuthState(success);
                // Moved into a local first, because the assignment on the next line replaces the
                // function object that is running and may destroy its captures. After that line
                // only locals and the parameter may be used.
                auto once = std::move(callback);
                ApplePlayStoreManager::callback = [](bool later) { OnAuthenticated(later); };
                once(success);
            };
            // The stand-in answers Game Center's own sign-in through the primary service.
            platform::SocialSignIn::Instance().SignIn(interactivity, [](bool success) {
                ApplePlayStoreManager::OnAccountAuthenticated(success, success ? "" : "not signed in");
            });
            return;
        default: callback(false); return;
    }
}

bool IsAuthenticated() { return IsAuthenticatedIn(socialPlatform); }

bool IsAuthenticatedIn(SocialNetworkType type) {
    switch (type) {
        case SocialNetworkType::GOOGLE_PLAY: return GooglePlayGamesManager::IsAuthenticated();
        case SocialNetworkType::APPLE: return ApplePlayStoreManager::IsAuthenticated();
        case SocialNetworkType::SIGN_IN_WITH_APPLE:
            // The instance check has to come first, since the call after it dereferences the
            // instance.
            return SignInWithAppleManager::IsInstantiated() && SignInWithAppleManager::Instance()->IsAuthenticated();
        case SocialNetworkType::FACEBOOK: return FacebookLoggedIn();
        default: return false;
    }
}

std::optional<std::string> GetPrimarySocialId() {
    switch (socialPlatform) {
        case SocialNetworkType::APPLE: return ApplePlayStoreManager::GetAccountId();
        case SocialNetworkType::GOOGLE_PLAY: return GooglePlayGamesManager::GetAccountId();
        // Facebook and Sign in with Apple cannot supply a primary id, even if one of them were set
        // as the platform.
        default: return std::nullopt;
    }
}

void Authenticate() { Authenticate(socialPlatform); }

void Authenticate(SocialNetworkType network) {
    switch (network) {
        case SocialNetworkType::GOOGLE_PLAY:
            // An existing sign-in ends here without an event, and the ready flag keeps its value.
            if (GooglePlayGamesManager::IsAuthenticated()) return;
            Console::Log("[GameSocialAccountUtils] Authenticate google");
            // Cleared before the call: if the result came back immediately, clearing it afterwards
            // would leave IsReady false for good.
            ready = false;
            GooglePlayGamesManager::Authenticate(OnAuthenticated, false);
            return;
        case SocialNetworkType::APPLE:
            Console::Log("[GameSocialAccountUtils] Authenticate ios diclined (we can't control that)");
            // No sign-in is started for this network. The player gets an alert instead, and only
            // if the UI exists.
            if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog<DialogController>("Alerts/IosGameCenterAlert");
            return;
        case SocialNetworkType::SIGN_IN_WITH_APPLE:
            Console::Log("[GameSocialAccountUtils] Authenticate SignInWithApple");
            if (SignInWithAppleManager::IsInstantiated()) SignInWithAppleManager::Instance()->Authenticate(nullptr);
            return;
        case SocialNetworkType::FACEBOOK:
            // Facebook is secondary, so its login is not offered until the primary account is
            // signed in.
            if (!IsAuthenticated()) return;
            Console::Log("[GameSocialAccountUtils] Authenticate facebook");
            if (auto* facebook = Facebook()) facebook->UserRequestLogin(OnFacebookLoginFinish);
            return;
        default: return;
    }
}

// The steps build on each other: the result is saved, the profile takes the new ids, the event
// tells listeners, and the restore is requested. The ready flag comes last, so whoever polls it
// finds all of these calls made.
void OnAuthenticated(bool success) {
    SaveAuthState(success);
    UpdateLoadedProfile();
    EventManager::DispatchEvent("SOCIAL_ACCOUNT_AUTHENTICATED");
    if (ApplicationManager::IsInstantiated()) ApplicationManager::Instance()->Restore(false);
    ready = true;
}

bool IsReady() { return ready; }

void LogOut() { LogOut(socialPlatform); }

void LogOut(SocialNetworkType network) {
    // Tests the primary account whichever network was asked for, so a Facebook logout also does
    // nothing without it.
    if (!IsAuthenticated()) return;
    switch (network) {
        case SocialNetworkType::FACEBOOK:
            if (!FacebookLoggedIn()) return;
            // Facebook() needs no null check here, because FacebookLoggedIn has just returned true
            // and does so only with an instance.
            Facebook()->UserLogOut();
            OnLoggedOut(true);
            return;
        case SocialNetworkType::GOOGLE_PLAY:
            // The Facebook link depends on the store account, so it is ended first.
            if (FacebookLoggedIn()) Facebook()->UserLogOut();
            if (GlobalData::GameSettings) {
                // Saved before the logout is requested, so the next load does not sign the player
                // in again, whatever the logout reports.
                GlobalData::GameSettings->LastMobileAuthState = false;
                GlobalData::SaveSettings();
            }
            GooglePlayGamesManager::LogOut(OnLoggedOut);
            return;
        default: return;
    }
}

// The outcome is only logged. The profile is refreshed from the managers' present state in either
// case, and the event is the same one that a sign-in sends.
void OnLoggedOut(bool success) {
    Console::Log(std::string("[GameSocialAccountUtils] OnLoggedOut ") + Bool(success));
    UpdateLoadedProfile();
    EventManager::DispatchEvent("SOCIAL_ACCOUNT_AUTHENTICATED");
}

void UpdateSocialAccounts(UserData& profile) {
    if (profile.UserProfileData) UpdateSocialAccounts(*profile.UserProfileData);
}

void UpdateSocialAccounts(DataModel::ProfileData& profile) {
    auto& accounts = profile.SocialAccounts;
    std::optional<std::string>* storeId = nullptr;
    if (socialPlatform == SocialNetworkType::APPLE) {
        const auto id = ApplePlayStoreManager::GetAccountId();
        // The nickname is read again only when the id changes, so a new name on the same account
        // is not picked up here. A sign-out changes the id to none and so passes through this
        // branch too.
        if (id != accounts.AppleStoreId) {
            accounts.AppleStoreId = id;
            accounts.AppleStoreNickname = Clean(ApplePlayStoreManager::GetAccountNickname());
        }
        storeId = &accounts.AppleStoreId;
    } else if (socialPlatform == SocialNetworkType::GOOGLE_PLAY) {
        const auto id = GooglePlayGamesManager::GetAccountId();
        if (id != accounts.GPGsId) {
            accounts.GPGsId = id;
            accounts.GPGsNickname = Clean(GooglePlayGamesManager::GetAccountNickname());
        }
        storeId = &accounts.GPGsId;
    } else {
        return;
    }
    // Without a store id the stored Facebook id is cleared. This keeps the rule that a Facebook
    // link never stands alone in the profile.
    if (!HasId(*storeId)) {
        accounts.FacebookId.reset();
    } else {
        auto* facebook = Facebook();
        // Taken from the manager on each call, so a missing manager or one without a user clears
        // the stored values.
        accounts.FacebookId = facebook ? facebook->LocalUserId : std::nullopt;
        accounts.FacebookNickname = facebook ? Clean(facebook->LocalUserName) : std::nullopt;
    }
    // Must stay last, because it picks the nickname from the ids and names written above.
    UpdateGuestNickname(profile);
}

void UpdateGuestNickname(DataModel::ProfileData& profile) {
    const auto& accounts = profile.SocialAccounts;
    std::optional<std::string> source;
    // Facebook's name goes before the store's. With no linked id at all, the function returns and
    // the present nickname stays.
    if (HasId(accounts.FacebookId)) source = accounts.FacebookNickname;
    else if (socialPlatform == SocialNetworkType::APPLE && HasId(accounts.AppleStoreId)) source = accounts.AppleStoreNickname;
    else if (socialPlatform == SocialNetworkType::GOOGLE_PLAY && HasId(accounts.GPGsId)) source = accounts.GPGsNickname;
    else return;
    const std::string name = source.value_or("");
    // This function runs after each sign-in, sign-out and profile refresh, so the test keeps an
    // unchanged name from announcing a change.
    if (profile.Nickname == name) return;
    profile.Nickname = name;
    EventManager::DispatchEvent("NICKNAME_CHANGED");
}

SocialNetworkType GetSecondarySocialType(const DataModel::SocialAccountsData& accounts) {
    if (!IsAuthenticated()) return SocialNetworkType::NONE;
    // Both are needed: the id stored in the profile and a live login. A stored id left from an
    // earlier session is not enough.
    const bool facebook = HasId(accounts.FacebookId) && FacebookLoggedIn();
    switch (socialPlatform) {
        case SocialNetworkType::GOOGLE_PLAY:
            // With a Google id, a Facebook id and a live Facebook login the answer is FACEBOOK; if
            // one of the three is missing it is GOOGLE_PLAY.
            return facebook && HasId(accounts.GPGsId) ? SocialNetworkType::FACEBOOK : SocialNetworkType::GOOGLE_PLAY;
        case SocialNetworkType::APPLE:
            return facebook && HasId(accounts.AppleStoreId) ? SocialNetworkType::FACEBOOK : SocialNetworkType::APPLE;
        default: return SocialNetworkType::NONE;
    }
}

std::optional<std::string> GetSecondarySocialId(const DataModel::SocialAccountsData& accounts) {
    if (!IsAuthenticated()) return std::nullopt;
    const std::optional<std::string>* storeId = nullptr;
    if (socialPlatform == SocialNetworkType::GOOGLE_PLAY) storeId = &accounts.GPGsId;
    else if (socialPlatform == SocialNetworkType::APPLE) storeId = &accounts.AppleStoreId;
    else return std::nullopt;
    // Stricter than GetSecondarySocialType, which names the store network even when its id is not
    // stored. Code that needs both should test the id first, as RequestPublicUserPicture does.
    if (!HasId(*storeId)) return std::nullopt;
    if (HasId(accounts.FacebookId) && FacebookLoggedIn()) return accounts.FacebookId;
    return *storeId;
}

void RequestPublicUserPicture(PictureCallback onPicture) {
    auto* profile = GlobalData::Profile();
    const auto id = profile ? GetSecondarySocialId(profile->SocialAccounts) : std::nullopt;
    // Covers the missing profile as well, so the profile pointer is known to be set when the
    // switch below uses it.
    if (!id) {
        if (onPicture) onPicture(nullptr);
        return;
    }
    switch (GetSecondarySocialType(profile->SocialAccounts)) {
        case SocialNetworkType::FACEBOOK: {
            auto* facebook = Facebook();
            // A picture that is already loaded is handed over at once; otherwise the request
            // fetches it and receives the callback.
            if (facebook && facebook->LocalUserPic) {
                if (onPicture) onPicture(facebook->LocalUserPic);
            } else if (facebook) {
                facebook->UserRequestInfo(*id, nullptr, std::move(onPicture));
            }
            return;
        }
        case SocialNetworkType::APPLE: ApplePlayStoreManager::LoadUserPhoto(std::move(onPicture)); return;
        case SocialNetworkType::GOOGLE_PLAY: {
            auto user = GooglePlayGamesManager::LocalUser();
            if (user && user->image) {
                if (onPicture) onPicture(user->image);
            } else {
                // The user can be known before the image is, so a routine polls for it. A null
                // user is passed on too and ends that routine without an answer.
                RoutineUtils::Start(WaitForSocialUserPicture(std::move(user), std::move(onPicture)));
            }
            return;
        }
        default: return;
    }
}

void RequestPublicUserDetails(const DataModel::SocialAccountsData& accounts, NameCallback onName, PictureCallback onPicture) {
    // The id and the network are derived from the same accounts by the same order of preference,
    // so they belong together.
    RequestPublicUserDetails(GetSecondarySocialId(accounts), GetSecondarySocialType(accounts), std::move(onName),
                             std::move(onPicture));
}

void RequestPublicUserDetails(const std::optional<std::string>& id, SocialNetworkType type, NameCallback onName,
                              PictureCallback onPicture) {
    if (!HasId(id)) {
        // Only the picture callback is answered here; the name callback stays silent.
        if (onPicture) onPicture(nullptr);
        return;
    }
    switch (type) {
        case SocialNetworkType::FACEBOOK:
            if (auto* facebook = Facebook()) {
                auto name = [onName = std::move(onName)](const std::optional<std::string>& text) {
                    // An absent name reaches the caller as an empty string, and control characters
                    // are removed as for stored nicknames.
                    if (onName) onName(CleanAccountName(text.value_or("")));
                };
                facebook->UserRequestInfo(*id, name, std::move(onPicture));
            }
            return;
        case SocialNetworkType::GOOGLE_PLAY: {
            const auto users = GooglePlayGamesManager::LoadUsers({*id});
            if (users.empty() || !users.front()) return;
            // The name is known at once and is delivered before the picture, which may take up to
            // about a second more.
            if (onName) onName(CleanAccountName(users.front()->userName));
            RoutineUtils::Start(WaitForSocialUserPicture(users.front(), std::move(onPicture)));
            return;
        }
        default: return;
    }
}

// Taken by value so that the user and the callback outlive the caller while the routine is
// suspended.
engine::Routine WaitForSocialUserPicture(std::shared_ptr<SocialUserProfile> user, PictureCallback onPicture) {
    if (!user || !onPicture) co_return;
    // Waits at most ten times 0.1 seconds and stops as soon as the image appears. With an image
    // after the third wait the callback runs after about 0.3 seconds; after the tenth it runs
    // regardless, possibly with null.
    for (int counter = 0; !user->image && counter < 10; ++counter) co_yield engine::WaitForSeconds(0.1f);
    onPicture(user->image);
}

void OpenGameStorePage() {
    if (socialPlatform == SocialNetworkType::APPLE) ApplePlayStoreManager::OpenStore();
    else if (socialPlatform == SocialNetworkType::GOOGLE_PLAY) GooglePlayGamesManager::OpenStore();
}

void ShowLeaderboards() {
    // Showing the boards needs a signed-in player, while reporting a score below is passed on
    // without that test.
    if (socialPlatform == SocialNetworkType::GOOGLE_PLAY && IsAuthenticated()) GooglePlayGamesManager::ShowLeaderboards();
}

void ReportScoreToLeaderboards(int score) {
    if (socialPlatform == SocialNetworkType::GOOGLE_PLAY) GooglePlayGamesManager::ReportScoreToLeaderboards(score);
}

}  // namespace GameSocialAccountUtils
