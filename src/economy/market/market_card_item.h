/** @file market_card_item.h One market tile: a daily item or a booster, with the shared free-item cooldown. */
#pragma once

#include <functional>

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "profile/market_data.h"

namespace engine::ui {
class Text;
}

class MarketCardItem : public engine::Component {
public:
    inline static constexpr const char* kTemplate = "Ui/Items/MarketCardItem";

    engine::Handle<engine::ui::Text> title, amountLabel, priceLabel, oldPriceLabel, timerLabel;
    engine::Handle<engine::GameObject> amountGroup, priceGroup, freeGroup, soldMark, lock, cooldown;
    /// Holds the card widget of the item's resource.
    engine::Handle<engine::GameObject> card;

    bool IsLocked = false;
    bool IsFree() const { return item_.PriceFinal() < 1; }
    bool IsLockedByTime() const { return lockedByTime_; }
    void SetLockedByTime(bool value);

    /// `record` finds the stored offer again (a daily item); none for an offer made for the view.
    void Init(const DataModel::MarketItem& item, std::function<DataModel::MarketItem*()> record = {});
    void UpdateDynamicProperties();
    void OnClick();
    void RefreshUI();
    /// One run of the cooldown: the timer and the lock.
    void UpdateCooldown();
    const DataModel::MarketItem& Item() const { return item_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTutorialOpenConfirm(Events::Event&);

    DataModel::MarketItem item_;
    std::function<DataModel::MarketItem*()> record_;
    bool lockedByTime_ = false;
    bool initialized_ = false;
};
