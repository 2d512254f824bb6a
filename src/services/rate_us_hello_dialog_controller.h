/** @file rate_us_hello_dialog_controller.h The first dialog of the rate-us chain, and when it is offered. */
#pragma once

#include "core/date_time.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"
#include "ui/dialog_controller.h"

struct UserData;

class RateUsHelloDialogController : public DialogController {
public:
    engine::Handle<engine::ui::Toggle> dontShowAgainToggle;

    /// The "RATE_US" rule: with the request flag set, the chain not ended and a full day past the
    /// last offer (device UTC clock), clears the flag and opens "RateUsHello". True when opened.
    static bool OfferOnRateUs(UserData& profile, DateTime nowUtc);

    /// Opens "RateUsMain" and closes.
    void OnRateBtnClickHandler();
    /// Stores the toggle in `dontShowRateUsDialogs`, "SAVE_GAME", closes.
    void OnCancelBtnClickHandler();

protected:
    void Start() override;
};
