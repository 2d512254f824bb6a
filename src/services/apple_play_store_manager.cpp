/** @file apple_play_store_manager.cpp Game Center results and the photo wait. */
#include "services/apple_play_store_manager.h"

#include "core/composite_format.h"
#include "core/console.h"
#include "core/routine_utils.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "platform/social_sign_in.h"
#include "platform/system_browser.h"

// Answers account questions from SocialSignIn, opens the store page, waits for the user's photo
// and reports login results. Account data is read afresh on each call, while the photo comes from
// localUserPic, which LoadUserPhoto polls.
bool ApplePlayStoreManager::IsAuthenticated() { return platform::SocialSignIn::Instance().IsSignedIn(); }
std::optional<std::string> ApplePlayStoreManager::GetAccountId() { return platform::SocialSignIn::Instance().AccountId(); }
std::optional<std::string> ApplePlayStoreManager::GetAccountNickname() {
    return platform::SocialSignIn::Instance().DisplayName();
}

void ApplePlayStoreManager::OpenStore() {
    // If the address cannot be formatted, the unfilled pattern is opened instead.
    SystemBrowser::OpenURL(CompositeFormat(iOSRatingURI, {gameShortName, developerId}).value_or(iOSRatingURI));
}

void ApplePlayStoreManager::LoadUserPhoto(std::function<void(std::shared_ptr<engine::Texture2D>)> onPhoto) {
    // The callback is a parameter, not a capture: parameters live in the coroutine frame, while
    // captures would die with the temporary lambda at the first wait.
    RoutineUtils::Start([](std::function<void(std::shared_ptr<engine::Texture2D>)> onPhoto) -> engine::Routine {
        // Ten waits of 0.5 seconds give up after about 5 seconds; a photo already present needs no
        // wait.
        for (int waits = 0; !localUserPic && waits < 10; ++waits) co_yield engine::WaitForSeconds(0.5f);
        // On a timeout onPhoto is not called at all, not even with null.
        if (localUserPic && onPhoto) onPhoto(localUserPic);
    }(std::move(onPhoto)));
}

void ApplePlayStoreManager::OnAccountAuthenticated(bool success, const std::string& error) {
    if (success) {
        Console::Log("[ApplePlayStoreManager] success login " + GetAccountNickname().value_or(""));
        // The stand-in has no photos to load.
        engine::Log::Info("[ApplePlayStoreManager] Failed to load player's photo: no photo service");
    } else {
        Console::Log("[ApplePlayStoreManager] failed login " + error);
    }
    // Listeners learn only success or failure; the error text goes no further than the console.
    if (callback) callback(success);
}
