/** @file bank_item_info_controller.h One bank tile: the gold a bank item gives and its price. */
#pragma once

#include <optional>
#include <string>

#include "config/shop_records.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}

/// Shows the row of `bankItemId` when created, and any row `SetBankItem` names later. No row:
/// the game error and the tile hides; an inactive row hides it.
class BankItemInfoController : public engine::Component {
public:
    std::string bankItemId;
    engine::Handle<engine::ui::Text> PriceField;
    engine::Handle<engine::ui::Text> PriceOldField;
    engine::Handle<engine::GameObject> SaleCorner;
    engine::Handle<engine::ui::Text> AmountField;
    /// The terminal shows no pack picture: the row's localised description names the pack.
    engine::Handle<engine::ui::Text> TitleField;

    void SetBankItem(const std::string& id);
    /// Asks the store for the shown row while it is active.
    void Buy();
    const std::optional<BankConfig>& Config() const { return config_; }

    std::string Price() const;
    void SetPrice(const std::string& text);
    std::string Amount() const;
    void SetAmount(const std::string& text);
    std::string PriceOld() const;
    void SetPriceOld(const std::string& text);

protected:
    void Awake() override;

private:
    void Show();
    std::optional<BankConfig> config_;
};
