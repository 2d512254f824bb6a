/** @file currency_alert_controllers.h The "not enough" alerts that show a missing amount. */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class AmountAlertContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<int> Amount{this, "Amount"};
};

/// Shows the amount through the view model of its template.
class AmountAlertController : public DialogController {
public:
    int amount = 0;

protected:
    void ShowAmount(int value);
};

class LeaguePointsAlertController : public AmountAlertController {
public:
    void SetAmount(int value) { ShowAmount(value); }
};

