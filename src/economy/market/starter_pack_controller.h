/** @file starter_pack_controller.h One special offer: its title, time left, value and the purchase for its price. */
#pragma once

#include <optional>

#include "config/shop_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "profile/economy_data.h"

namespace engine::ui {
class Text;
}
class ISpecialOfferInfo;
class StarterPackDialog;

class StarterPackController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> title, timer, price, oldPrice;
    int baseGold = 0, baseSilver = 0;

    void Initialize(const DataModel::BankSpecialOfferData& record);
    void OnBuy() { OnBuyFromGold(); }
    /// False when nothing was sold: claimed, expired, unpriced, or too little of the price.
    bool OnBuyFromGold();
    void UpdateTimer();
    int OfferId() const { return id_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    DataModel::BankSpecialOfferData* Record() const;
    std::optional<OfferConfig> config_;
    int id_ = 0;
    ISpecialOfferInfo* info_ = nullptr;
    engine::Handle<StarterPackDialog> dialog_;
};
