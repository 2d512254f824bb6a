/** @file market_confirm_controller.h "MarketConfirmation": the one sale of a market good in game currency or for a video. */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/league_records.h"
#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "profile/market_data.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class Text;
}

/// Shows one of four buttons; a paid item is bought at once, a free one after a completed video.
/// Closes with true after a purchase.
class MarketConfirmController : public DialogController {
public:
    /// Finds the stored record the shown item stands for; null once it is gone.
    using RecordLookup = std::function<DataModel::MarketItem*()>;

    engine::Handle<engine::ui::Text> header, amountLabel, priceLabel, oldPriceLabel, kindLabel, descLabel;
    engine::Handle<engine::GameObject> amountGroup;
    /// Holds the card widget of the item's resource.
    engine::Handle<engine::GameObject> card;
    engine::Handle<engine::GameObject> freeActive, buyActive, freeInactive, buyInactive;
    engine::Handle<engine::GameObject> crateGroup, guaranteeParent, guaranteeNote;
    engine::Handle<engine::ui::Text> silverLabel, cardsLabel;

    /// `record` ties the dialog to a stored offer (a daily item), so its sale marks that record.
    void Initialize(const DataModel::MarketItem& item, RecordLookup record = {});
    void BuyHandler();
    void OnClickChanceInfo();
    /// The item's label: the silver amount, a crate's row id, else the resource id.
    std::string GetRes() const;

    const DataModel::MarketItem& Item() const { return item_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnAdsCallback(Events::Event& e);
    void OnTutorialOpenCrate(Events::Event& e);
    bool Buy();
    bool IsFreeActiveShown() const;

    DataModel::MarketItem item_;
    RecordLookup record_;
    std::string crateId_;
    std::optional<LeagueCratesConfig> crate_;  ///< the shown crate's row, for its chances
    bool listening_ = false;
};
