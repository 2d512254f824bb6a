/** @file rate_us_hello_dialog_controller.cpp The day gate, the stamp of the offer and the two answers. */
#include "services/rate_us_hello_dialog_controller.h"

#include "core/event_manager.h"
#include "core/time_span.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Decides when to offer the rate-us chain and handles the answers to its first dialog. The offer
// passes the flag, day and UI checks before it clears the request and shows the dialog. Start then
// stamps the loaded profile, which begins the next waiting day.
bool RateUsHelloDialogController::OfferOnRateUs(UserData& profile, DateTime nowUtc) {
    auto& data = *profile.UserProfileData;
    if (!profile.needShowRateUsDialog || data.dontShowRateUsDialogs) return false;
    // Exactly 24 hours is enough: after an offer at 10:00, 09:59 the next day fails and 10:00
    // passes. A refusal here keeps the request flag for a later call.
    if (nowUtc - data.LastAttemptShowRateUsDate < TimeSpan::FromHours(24)) return false;
    if (!UiController::IsInstantiated()) return false;
    profile.needShowRateUsDialog = false;
    UiController::Instance()->ShowDialog(DialogNameConstants::RATE_US_HELLO);
    return true;
}

void RateUsHelloDialogController::Start() {
    if (auto* profile = GlobalData::Profile()) profile->LastAttemptShowRateUsDate = DateTime::UtcNow();
    if (dontShowAgainToggle) dontShowAgainToggle->SetIsOnWithoutNotify(false);
}

void RateUsHelloDialogController::OnRateBtnClickHandler() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::RATE_US_MAIN);
    Close(false);
}

// Writes the toggle's state either way, so an unticked or missing toggle stores false.
void RateUsHelloDialogController::OnCancelBtnClickHandler() {
    if (auto* profile = GlobalData::Profile())
        profile->dontShowRateUsDialogs = dontShowAgainToggle && dontShowAgainToggle->isOn();
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}
