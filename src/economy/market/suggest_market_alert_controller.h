/** @file suggest_market_alert_controller.h An alert whose one button sends the player to a market section. */
#pragma once

#include "economy/market_controller.h"
#include "ui/dialog_controller.h"

class SuggestMarketAlertController : public DialogController {
public:
    MarketControllerTab MarketType = MarketControllerTab::Gold;

    /// Asks the navigation bar for the market at `MarketType`, then closes with false.
    void OnNextBtnHandler();
};
