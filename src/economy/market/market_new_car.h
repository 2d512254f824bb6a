/** @file market_new_car.h The market's new-car offer: one blueprint of today's car at 40% off. */
#pragma once

#include <utility>

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/resource_item.h"

namespace engine::ui {
class Text;
}

class MarketNewCar : public engine::Component {
public:
    engine::Handle<engine::ui::Text> nameLabel, rarityLabel, priceLabel, oldPriceLabel, timerLabel;
    engine::Handle<engine::GameObject> soldMark, buyButton, newMarker;

    void OnBuyHandler();
    /// One blueprint card of the car's rarity, as the resource table prices it.
    static DataModel::Constants::ResourceItem GetPrice();
    void UpdateTimer();
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMarketRefreshed(Events::Event&) { Refresh(); }
    engine::Routine Buy();
};
