/** @file market_controller.h The market dialog, as far as the navigation bar needs: opened at a tab. */
#pragma once

#include "core/event.h"
#include "ui/dialog_controller.h"

enum class MarketControllerTab { Parts = 1, Blueprints = 2, ConvertGold = 8, Gold = 12, Cards = 13, VipSubscription = 14, Crates = 16 };

/// Shows the tab it was sent to; an open market scrolls to the new tab.
class MarketController : public DialogController {
public:
    void Initialize(MarketControllerTab tab);
    MarketControllerTab CurrentTab() const { return tab_; }

protected:
    void Start() override;

private:
    MarketControllerTab tab_ = MarketControllerTab::Crates;
};

/// Sends the player to a market tab; the navigation bar opens the market there.
class NavigationPanelMarketEvent : public Events::Event {
public:
    static constexpr const char* ID = "NavigationPanelMarketEvent";
    explicit NavigationPanelMarketEvent(MarketControllerTab tab) : Events::Event(ID), Tab(tab) {}
    MarketControllerTab Tab;
};
