/** @file silver_alert_controller.h The alert "Alerts/SilverAlert": the missing silver, sold for gold on the spot. */
#pragma once

#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"

namespace engine::ui {
class Text;
}

class SilverAlertController : public DialogController, public DialogUtils::IAmountAlert {
public:
    engine::Handle<engine::ui::Text> AmountText;
    engine::Handle<engine::ui::Text> BuyText;
    engine::Handle<engine::ui::Text> GoldText;
    int amount = 0;
    /// Silver one gold buys.
    int invertPrice = 1;
    /// The gold price of `amount`.
    int fullPrice = 0;

    /// Prices the missing silver at "goldForSilver" (1 when missing or below 1), rounded up.
    void SetAmount(int _amount) override;
    void OnNextBtnHandler() { Exchange(); }
    /// The market's gold-to-silver section; closes with true.
    void OnClickGoToMarket();
    void OnCloseBtnHandler() { Close(false); }
    /// Short of gold: the gold alert for the difference, nothing changed. Else the silver for
    /// the gold, "Rewards" showing it, a save, and a close with false.
    void Exchange();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine ShowMarket();
};
