/** @file lucky_chips_alert_controller.h The alert for missing lucky chips, their gold price and the exchange. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class LuckyChipsAlertContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<int> NeedChips{this, "NeedChips"};
    engine::ui::ObservableProperty<int> GoldPrice{this, "GoldPrice"};
    engine::ui::ObservableProperty<std::string> AmountText{this, "AmountText"};
    engine::ui::ObservableProperty<std::string> BuyText{this, "BuyText"};
};

class LuckyChipsAlertController : public DialogController {
public:
    static constexpr int kDefaultChipPrice = 10;

    /// Shows the chips to buy and their price in gold.
    void Initialize(int needChips);
    /// The gold price of one chip: the whole number after the first ":" of the `price` of the
    /// "lucky_chip" resource record; 10 when there is none (or it is negative).
    static int ChipPrice();
    /// Buys `amount` chips for `fullPrice` gold, shows them in "Rewards", saves and closes; short
    /// of gold, opens the gold alert for the difference and stays open.
    void OnClickExchange();

    int amount = 0;
    int exchangePrice = kDefaultChipPrice;
    int fullPrice = 0;
};
