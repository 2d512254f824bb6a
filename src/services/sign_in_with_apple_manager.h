/** @file sign_in_with_apple_manager.h Sign in with Apple, over the sign-in stand-in. */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/singleton.h"

class SignInWithAppleManager : public Singleton<SignInWithAppleManager> {
public:
    enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };
    struct Status {
        CredentialState state = CredentialState::NotFound;
        std::optional<std::string> userId;
        std::string error;
    };

    Status status;
    std::function<void(bool)> loginCallback;

    /// A login when the profile holds no identifier, else a check of the stored one.
    void Authenticate(std::function<void(bool)> callback);
    bool IsAuthenticated() const { return status.state == CredentialState::Authorized; }
    void LogOut();
    void LoginCallback(Status answer);
};
