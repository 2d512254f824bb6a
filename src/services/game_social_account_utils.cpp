/** @file game_social_account_utils.cpp Sign-in through the platform stand-in. */
#include "services/game_social_account_utils.h"

#include <memory>

#include "app/global_data.h"
#include "platform/social_sign_in.h"

namespace GameSocialAccountUtils {
namespace {
SocialNetworkType socialPlatform = SocialNetworkType::GOOGLE_PLAY;
}

SocialNetworkType SocialPlatform() { return socialPlatform; }
void SetSocialPlatform(SocialNetworkType type) { socialPlatform = type; }

void AuthenticateOnLoad(std::function<void(bool)> callback, SignInInteractivity interactivity) {
    auto& service = platform::SocialSignIn::Instance();
    switch (socialPlatform) {
        case SocialNetworkType::APPLE:
            if (service.IsSignedIn()) {
                callback(true);
                return;
            }
            service.SignIn(interactivity, std::move(callback));
            return;
        case SocialNetworkType::GOOGLE_PLAY:
            service.Initialize();
            if (service.LastSignInState().value_or(true) || GlobalData::IsDebug) {
                service.SignIn(interactivity, [callback = std::move(callback)](bool success) {
                    platform::SocialSignIn::Instance().SetLastSignInState(success);
                    callback(success);
                });
            } else {
                service.SetLastSignInState(false);
                callback(false);
            }
            return;
        default:
            callback(false);
            return;
    }
}

bool IsAuthenticated() {
    switch (socialPlatform) {
        case SocialNetworkType::GOOGLE_PLAY:
        case SocialNetworkType::APPLE:
        case SocialNetworkType::SIGN_IN_WITH_APPLE:
        case SocialNetworkType::FACEBOOK: return platform::SocialSignIn::Instance().IsSignedIn();
        default: return false;
    }
}

std::optional<std::string> GetPrimarySocialId() {
    if (socialPlatform != SocialNetworkType::APPLE && socialPlatform != SocialNetworkType::GOOGLE_PLAY) return std::nullopt;
    return platform::SocialSignIn::Instance().AccountId();
}

}  // namespace GameSocialAccountUtils
