/** @file suggest_market_alert_controller.cpp Sending the player to the market. */
#include "economy/market/suggest_market_alert_controller.h"

#include "core/event_manager.h"

void SuggestMarketAlertController::OnNextBtnHandler() {
    NavigationPanelMarketEvent event(MarketType);
    EventManager::DispatchEvent(event);
    Close(false);
}
