/** @file crate_open_ads_alert_controller.cpp The crate's rewarded video asked for and answered. */
#include "economy/crate_open_ads_alert_controller.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "platform/ads_event.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Asks for a rewarded video and reacts to its outcome. OnClickAds sends the request as an event
// and returns at once; the answer comes back through OnAdsCallbackHandler, which is subscribed
// only between OnEnable and OnDisable. The sprite passed to Initialize is dropped when no image is
// set.
void CrateOpenAdsAlertController::Initialize(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = crateImg.Get()) image->sprite = std::move(sprite);
}

void CrateOpenAdsAlertController::OnClickAds() {
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::DoubleCrate, SourceAdvertisingInitiationType::Undefined);
    EventManager::DispatchEvent(request);
}

void CrateOpenAdsAlertController::OnClickClose() {
    Close(false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

void CrateOpenAdsAlertController::OnEnable() {
    EventManager::AddEventListener(AdsCallbackEvent::ID,
                                   Events::EventHandler::Bind(this, &CrateOpenAdsAlertController::OnAdsCallbackHandler));
}

void CrateOpenAdsAlertController::OnDisable() {
    EventManager::RemoveEventListener(AdsCallbackEvent::ID,
                                      Events::EventHandler::Bind(this, &CrateOpenAdsAlertController::OnAdsCallbackHandler));
}

void CrateOpenAdsAlertController::OnAdsCallbackHandler(Events::Event& e) {
    // The cast relies on this handler being bound to AdsCallbackEvent::ID alone.
    const auto& callback = static_cast<AdsCallbackEvent&>(e);
    if (callback.CallbackType == AdsCallbackEventType::Complete) {
        Close(false);
    } else if (callback.CallbackType == AdsCallbackEventType::Dismissed) {
        // A dismissed video leaves the alert open, so the player can ask again. Whatever is
        // neither Complete nor Dismissed counts as a failure and shows the error dialog, provided
        // a UiController exists.
        Console::Log("[CrateOpenAdsAlertController] Ad was skipped");
    } else if (UiController* ui = UiController::InstanceIfAny()) {
        ui->ShowDialog<DialogController>(DialogNameConstants::ALERT_ADS_ERROR);
    }
}
