/** @file currency_alert_controllers.cpp The shown amount of the currency alerts. */
#include "ui/currency_alert_controllers.h"

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"

void AmountAlertController::ShowAmount(int value) {
    amount = value;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<AmountAlertContext>()) context->Amount = value;
}
