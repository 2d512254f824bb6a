/** @file lucky_chips_alert_controller.h The alert for missing lucky chips and their gold price. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class LuckyChipsAlertContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<int> NeedChips{this, "NeedChips"};
    engine::ui::ObservableProperty<int> GoldPrice{this, "GoldPrice"};
};

class LuckyChipsAlertController : public DialogController {
public:
    static constexpr double kDefaultChipPrice = 10;

    /// Shows the missing chips and their price in gold, rounded up.
    void Initialize(int needChips);
    /// The gold price of one chip: the second ":"-separated field of the `price` of the
    /// "lucky_chip" resource record, 10 when that price is empty (or has no number there).
    static double ChipPrice();

    int needChips = 0;
    int goldPrice = 0;
};
