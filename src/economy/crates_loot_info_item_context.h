/** @file crates_loot_info_item_context.h One guarantee row of a crate info dialog: blueprints or cards, its tint, count and rarity. */
#pragma once

#include <string>

#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"

/// The row shows either blueprints or cards: setting one on sets the other off.
class CratesLootInfoItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsBlueprints{this, "IsBlueprints"};
    engine::ui::ObservableProperty<bool> IsCards{this, "IsCards"};
    engine::ui::ObservableProperty<engine::ui::Color> ImageColor{this, "ImageColor"};
    engine::ui::ObservableProperty<std::string> Amount{this, "Amount"};
    engine::ui::ObservableProperty<std::string> Rarity{this, "Rarity"};

    void SetIsBlueprints(bool value);
    void SetIsCards(bool value);
};
