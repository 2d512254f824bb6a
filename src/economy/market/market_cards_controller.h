/** @file market_cards_controller.h The market's cards section: the daily items and the refresh timer. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}

class MarketCardsController : public engine::Component {
public:
    engine::Handle<engine::GameObject> tileParent, newMarker;
    engine::Handle<engine::ui::Text> timerLabel;

    void RefreshItems();
    void UpdateTimer();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMarketRefreshed(Events::Event&) { RefreshItems(); }
};
