/** @file ads_alert_controller.cpp Asking for a rewarded advertisement. */
#include "economy/ads_alert_controller.h"

#include <string>

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"

// Asks for an advertisement and turns the first callback event into the dialog's result.
// Initialize stores the type and placement, clears the view model's flags, subscribes and then
// dispatches the request; the callback handler logs the outcome and closes the dialog. Close and
// OnDestroy both go through StopListening, so the subscription ends on whichever path comes first.
void AdsAlertController::Initialize(AdsTypes type, AdsPlacementTypes placement) {
    adsType = type;
    adsPlacementType = placement;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<AdsAlertAlertContext>();
    if (context) {
        context->IsError = false;
        context->IsShow = false;
    }
    // Subscribing before the request goes out means a callback raised during the dispatch is still
    // heard. The flag keeps a second Initialize from adding the listener twice.
    if (!listening_) {
        listening_ = true;
        EventManager::AddEventListener(AdsCallbackEvent::ID,
                                       Events::EventHandler::Bind(this, &AdsAlertController::OnAdsCallbackHandler));
    }
    AdsEvent request(type, placement, SourceAdvertisingInitiationType::Undefined);
    EventManager::DispatchEvent(request);
    isInit_ = true;
}

void AdsAlertController::StopListening() {
    if (listening_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID,
                                          Events::EventHandler::Bind(this, &AdsAlertController::OnAdsCallbackHandler));
    listening_ = false;
}

void AdsAlertController::Close(const std::any& result) {
    // Unsubscribing comes first, so a callback that arrives while the base class closes cannot
    // enter Close again.
    StopListening();
    DialogController::Close(result);
}

void AdsAlertController::OnDestroy() {
    StopListening();
    DialogController::OnDestroy();
}

void AdsAlertController::OnAdsCallbackHandler(Events::Event& e) {
    const auto& callback = static_cast<AdsCallbackEvent&>(e);
    Console::Info(std::string("<color=#EEEEEE>[AdsAlertController] AdsCallbackEventType: ") +
                      AdsCallbackEventTypeName(callback.CallbackType) + ", AdsType: " + AdsTypeName(adsType) +
                      "</color>",
                  ConsoleChannelType::Advertising);
    Close(callback.CallbackType == AdsCallbackEventType::Complete);
}
