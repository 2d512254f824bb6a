/** @file tracking_manager.cpp Turning a car claim into its analytics event. */
#include "services/tracking_manager.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "profile/user_data.h"
#include "services/claim_car_event.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"

void TrackingManager::OnEnable() {
    EventManager::AddEventListener(ClaimCarEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnClaimCarEventHandler));
}

void TrackingManager::OnDisable() {
    EventManager::RemoveEventListener(ClaimCarEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnClaimCarEventHandler));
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
