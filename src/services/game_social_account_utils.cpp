/** @file game_social_account_utils.cpp Sign-in through the platform stand-in. */
#include "services/game_social_account_utils.h"

#include <memory>

#include "core/console.h"
#include "core/event_manager.h"
#include "platform/social_sign_in.h"
#include "state/application_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace GameSocialAccountUtils {
namespace {
SocialNetworkType socialPlatform = SocialNetworkType::GOOGLE_PLAY;
bool ready = true;

bool HasId(const std::optional<std::string>& id) { return id && !id->empty(); }
}  // namespace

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
        case SocialNetworkType::APPLE: return platform::SocialSignIn::Instance().IsSignedIn();
        case SocialNetworkType::SIGN_IN_WITH_APPLE:
        case SocialNetworkType::FACEBOOK: return platform::SocialSignIn::Instance().IsSignedInTo(socialPlatform);
        default: return false;
    }
}

std::optional<std::string> GetPrimarySocialId() {
    if (socialPlatform != SocialNetworkType::APPLE && socialPlatform != SocialNetworkType::GOOGLE_PLAY) return std::nullopt;
    return platform::SocialSignIn::Instance().AccountId();
}

void Authenticate(SocialNetworkType network) {
    auto& service = platform::SocialSignIn::Instance();
    switch (network) {
        case SocialNetworkType::GOOGLE_PLAY:
        case SocialNetworkType::APPLE:
            if (network == SocialNetworkType::GOOGLE_PLAY) ready = false;
            service.SignIn(SignInInteractivity::CanPromptAlways, OnAuthenticated);
            return;
        case SocialNetworkType::SIGN_IN_WITH_APPLE:
        case SocialNetworkType::FACEBOOK: service.SignInTo(network, OnAuthenticated); return;
        default: Console::Warning("[GameSocialAccountUtils] no sign-in for " + ToString(network)); return;
    }
}

void OnAuthenticated(bool success) {
    if (GlobalData::GameSettings) {
        GlobalData::GameSettings->LastMobileAuthState = success;
        GlobalData::SaveSettings();
    }
    EventManager::DispatchEvent("SOCIAL_ACCOUNT_AUTHENTICATED");
    if (ApplicationManager::IsInstantiated()) ApplicationManager::Instance()->Restore(false);
    ready = true;
}

bool IsReady() { return ready; }

SocialNetworkType GetSecondarySocialType(const DataModel::SocialAccountsData& accounts) {
    if (!IsAuthenticated()) return SocialNetworkType::NONE;
    const bool facebook = HasId(accounts.FacebookId) &&
                          platform::SocialSignIn::Instance().IsSignedInTo(SocialNetworkType::FACEBOOK);
    switch (socialPlatform) {
        case SocialNetworkType::GOOGLE_PLAY:
            return facebook && HasId(accounts.GPGsId) ? SocialNetworkType::FACEBOOK : SocialNetworkType::GOOGLE_PLAY;
        case SocialNetworkType::APPLE:
            return facebook && HasId(accounts.AppleStoreId) ? SocialNetworkType::FACEBOOK : SocialNetworkType::APPLE;
        default: return SocialNetworkType::NONE;
    }
}

std::optional<std::string> GetSecondarySocialId(const DataModel::SocialAccountsData& accounts) {
    if (!IsAuthenticated()) return std::nullopt;
    if (accounts.FacebookId && !accounts.FacebookId->empty()) return accounts.FacebookId;
    switch (socialPlatform) {
        case SocialNetworkType::GOOGLE_PLAY: return accounts.GPGsId;
        case SocialNetworkType::APPLE: return accounts.AppleStoreId;
        case SocialNetworkType::SIGN_IN_WITH_APPLE: return accounts.SingInWithApple;
        default: return std::nullopt;
    }
}

void RequestPublicUserDetails(const DataModel::SocialAccountsData& accounts,
                              std::function<void(const std::string&)> onName,
                              std::function<void(std::shared_ptr<engine::Texture2D>)> onPicture) {
    std::optional<std::string> name = accounts.FacebookId ? accounts.FacebookNickname
                                      : socialPlatform == SocialNetworkType::APPLE ? accounts.AppleStoreNickname
                                                                                   : accounts.GPGsNickname;
    if (onName && name) onName(*name);
    if (onPicture) onPicture(nullptr);
}

void RequestPublicUserPicture(std::function<void(std::shared_ptr<engine::Texture2D>)> onPicture) {
    if (onPicture) onPicture(nullptr);
}

}  // namespace GameSocialAccountUtils
