/** @file apple_play_store_manager.h Game Center and the App Store page, over the sign-in stand-in. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"
#include "engine/component.h"

/// A scene object whose state is static: one Game Center listener and the player's photo.
class ApplePlayStoreManager : public engine::Component {
public:
    static constexpr const char* iOSRatingURI = "https://apps.apple.com/app/{0}/id{1}";
    static constexpr const char* macAppStoreURI = "macappstore://itunes.apple.com/app/id{0}";
    static constexpr const char* gameShortName = "nightlane";
    static constexpr const char* developerId = "0";

    static inline std::function<void(bool)> callback;
    static inline std::shared_ptr<engine::Texture2D> localUserPic;

    static bool IsAuthenticated();
    static std::optional<std::string> GetAccountId();
    static std::optional<std::string> GetAccountNickname();
    static void OpenStore();
    /// Calls back with the photo once it is there; gives up silently after ten 500 ms waits.
    static void LoadUserPhoto(std::function<void(std::shared_ptr<engine::Texture2D>)> onPhoto);
    static void AuthenticateSubscribe(std::function<void(bool)> listener) { callback = std::move(listener); }
    /// Game Center's authentication result.
    static void OnAccountAuthenticated(bool success, const std::string& error = {});
};
