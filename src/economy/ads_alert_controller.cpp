/** @file ads_alert_controller.cpp Asking for a rewarded advertisement. */
#include "economy/ads_alert_controller.h"

#include "core/event_manager.h"

void AdsAlertController::Initialize(AdsTypes type, AdsPlacementTypes placement) {
    if (listening_) return;
    listening_ = true;
    EventManager::AddEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &AdsAlertController::OnAdsCallback));
    AdsEvent request(type, placement, SourceAdvertisingInitiationType::RaceScreen);
    EventManager::DispatchEvent(request);
}

void AdsAlertController::OnDestroy() {
    if (listening_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &AdsAlertController::OnAdsCallback));
    listening_ = false;
    DialogController::OnDestroy();
}

void AdsAlertController::OnAdsCallback(Events::Event& e) {
    EventManager::RemoveEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &AdsAlertController::OnAdsCallback));
    listening_ = false;
    Close(static_cast<AdsCallbackEvent&>(e).CallbackType == AdsCallbackEventType::Complete);
}
