/** @file tracking_manager.cpp Turning a car claim and the menu's load into their analytics events. */
#include "services/tracking_manager.h"

#include <optional>
#include <string>

#include "core/console.h"
#include "core/event_manager.h"
#include "profile/user_data.h"
#include "services/claim_car_event.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// The "Menu" report's arguments; empty without a loaded profile.
LogAppBasicEvent::Table PlayerArguments() {
    const auto profile = GlobalData::UserProfile;
    if (!profile || !profile->UserProfileData) return {};
    const auto& data = *profile->UserProfileData;
    const auto login = GameSocialAccountUtils::GetSecondarySocialType(data.SocialAccounts);
    const auto* settings = GlobalData::GameSettings.get();
    return {{"Login", login == SocialNetworkType::NONE ? std::string("GUEST") : ToString(login)},
            {"Control", settings ? ToString(settings->InputMode) : ""},
            {"GfxPreset", settings ? ToString(settings->GraphicsQuality) : ""},
            {"IsIAPOffers", data.IsIAPOffers ? (*data.IsIAPOffers ? "True" : "False") : "NULL"}};
}

void OnSceneLoaded(const std::string& scene) {
    if (scene != "Menu") return;
    LogAppBasicEvent e(LogAppEventType::Player, std::nullopt, {}, PlayerArguments());
    EventManager::DispatchEvent(e);
}

}  // namespace

void TrackingManager::OnEnable() {
    EventManager::AddEventListener(ClaimCarEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnClaimCarEventHandler));
    UiController::SceneLoaded = OnSceneLoaded;
}

void TrackingManager::OnDisable() {
    EventManager::RemoveEventListener(ClaimCarEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnClaimCarEventHandler));
    UiController::SceneLoaded = nullptr;
}

void TrackingManager::OnClaimCarEventHandler(Events::Event& e) {
    auto* claim = dynamic_cast<ClaimCarEvent*>(&e);
    if (!claim) return;
    Console::Log(std::string("<b>[") + kName + "]</b> Event: " + ClaimCarEvent::ID, ConsoleChannelType::Integration);
    const int owned = GlobalData::UserProfile ? static_cast<int>(GlobalData::UserProfile->Cars.size()) : 0;
    const std::string model = claim->CarData ? claim->CarData->Model.value_or("") : std::string();
    auto report = LogAppBasicEvent::WithOrderedArguments(
        LogAppEventType::CarClaim, {{"Number", owned}, {"CarModel", model}, {"Price", claim->Price}});
    EventManager::DispatchEvent(report);
}
