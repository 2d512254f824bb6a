/** @file social_sign_in.h Stand-in for the platform's social sign-in service. */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/social_network_type.h"

namespace platform {

/// No social service exists on this machine: a sign-in answers "not signed in" on the main
/// loop's next frame, unless an account was made available (by a test, or by the player with
/// `nightlane --sign-in ACCOUNT`), with which the primary sign-in then succeeds.
class SocialSignIn {
public:
    static SocialSignIn& Instance();

    void Initialize() { initialized_ = true; }
    bool IsSignedIn() const { return signedIn_; }
    std::optional<std::string> AccountId() const { return signedIn_ ? accountId_ : std::nullopt; }
    void SignIn(SignInInteractivity interactivity, std::function<void(bool)> callback);
    /// Ends the primary sign-in at once.
    void SignOut() { signedIn_ = false; }
    /// The signed-in account's display name: the account id itself, as nothing else is known here.
    std::optional<std::string> DisplayName() const { return AccountId(); }

    /// The outcome of the last sign-in, as kept between runs; unset before the first.
    std::optional<bool> LastSignInState() const { return lastState_; }
    void SetLastSignInState(bool state) { lastState_ = state; }

    /// The player asked on the command line to be signed in: the start's sign-in runs even when
    /// the last one failed or was ended, as a sign-in made on the device would.
    bool SignInAskedAtStart() const { return askedAtStart_; }
    void AskSignInAtStart() { askedAtStart_ = true; }

    /// The account that the primary sign-ins succeed with from now on; none makes them fail.
    void SetAvailableAccount(std::optional<std::string> accountId) { available_ = std::move(accountId); }

    /// The services besides the platform's own (FACEBOOK, SIGN_IN_WITH_APPLE): none is on this
    /// machine, so a sign-in fails on the next frame unless a test made an account available.
    void SignInTo(SocialNetworkType network, std::function<void(bool)> callback);
    bool IsSignedInTo(SocialNetworkType network) const;
    void SignOutOf(SocialNetworkType network);
    /// The signed-in account of that service (its id is also its display name), or none.
    std::optional<std::string> AccountIdOf(SocialNetworkType network) const;
    void SetAvailableAccount(SocialNetworkType network, std::optional<std::string> accountId);
    /// Sign-ins started on that service.
    int SignInCount(SocialNetworkType network) const;

private:
    struct OtherService {
        bool signedIn = false;
        std::optional<std::string> available;
        int signIns = 0;
    };
    std::map<SocialNetworkType, OtherService> others_;
    bool initialized_ = false;
    bool askedAtStart_ = false;
    bool signedIn_ = false;
    std::optional<std::string> accountId_;
    std::optional<std::string> available_;
    std::optional<bool> lastState_;
};

}  // namespace platform
