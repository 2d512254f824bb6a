/** @file confirm_buy_car_alert_controller.h The question whether to buy a car for its gold price. */
#pragma once

#include "engine/handle.h"
#include "ui/dialog_controller.h"

class ResourcePriceContainer;

/// Closes with true on Buy and false on Cancel.
class ConfirmBuyCarAlertController : public DialogController {
public:
    /// A price view: the amount without the sign of a prize.
    engine::Handle<ResourcePriceContainer> price;
    int priceGold = 0;

    /// Shows the price as an amount of gold.
    void Initialize(int _price);
};
