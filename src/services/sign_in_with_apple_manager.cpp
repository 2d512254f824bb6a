/** @file sign_in_with_apple_manager.cpp Sign in with Apple answers and the stored identifier. */
#include "services/sign_in_with_apple_manager.h"

#include "core/event_manager.h"
#include "platform/social_sign_in.h"
#include "profile/profile_data.h"
#include "state/global_data.h"

// Runs a sign-in with Apple and spreads its result. The service's answer is turned into a Status
// and passed to LoginCallback, which stores it, saves the identifier to the profile, calls the
// caller back and then announces the change.
void SignInWithAppleManager::Authenticate(std::function<void(bool)> callback) {
    loginCallback = std::move(callback);
    // The answer may come after the manager is gone; the handle lets the callback notice that and
    // stop.
    auto self = GetHandle<SignInWithAppleManager>();
    platform::SocialSignIn::Instance().SignInTo(SocialNetworkType::SIGN_IN_WITH_APPLE, [self](bool success) {
        auto* manager = self.Get();
        if (!manager) return;
        Status answer;
        answer.state = success ? CredentialState::Authorized : CredentialState::NotFound;
        answer.userId = platform::SocialSignIn::Instance().AccountIdOf(SocialNetworkType::SIGN_IN_WITH_APPLE);
        if (!success) answer.error = "no account";
        manager->LoginCallback(std::move(answer));
    });
}

void SignInWithAppleManager::LoginCallback(Status answer) {
    // Stored first, because IsAuthenticated on the next line reads it.
    status = std::move(answer);
    const bool authorized = IsAuthenticated();
    // A success without an identifier still counts as signed in, but leaves the profile untouched.
    if (authorized && status.userId) {
        if (auto* profile = GlobalData::Profile()) {
            profile->SocialAccounts.SingInWithApple = status.userId;
            EventManager::DispatchEvent("SAVE_GAME");
        }
    }
    // Calls a copy, so a callback that starts another Authenticate can replace loginCallback while
    // it runs.
    if (auto callback = loginCallback) callback(authorized);
    EventManager::DispatchEvent("SOCIAL_ACCOUNT_AUTHENTICATED");
}

// Changes the state alone: the identifier stays in the status and in the profile.
void SignInWithAppleManager::LogOut() {
    status.state = CredentialState::Revoked;
    EventManager::DispatchEvent("SOCIAL_ACCOUNT_AUTHENTICATED");
}
