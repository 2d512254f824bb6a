/** @file car_card_info_context.h One upgrade card in detail: its gains, its next upgrade and what blocks it. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"
#include "garage/panels/parameter_progress_item_context.h"

class CarCardInfoContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    std::vector<std::shared_ptr<ParameterProgressItemContext>> Items;
    Property<bool> ShowContent{this, "ShowContent", true};
    Property<std::string> CardTitle{this, "CardTitle"};
    Property<bool> IsReadyToUpgrade{this, "IsReadyToUpgrade"};
    Property<bool> IsNotMaxLvl{this, "IsNotMaxLvl"};
    Property<bool> NotEnoughtLvlToUpgrade{this, "NotEnoughtLvlToUpgrade"};
    Property<bool> NotEnoughtCardsToUpgrade{this, "NotEnoughtCardsToUpgrade"};
    Property<bool> NotEnoughMoneyToUpgrade{this, "NotEnoughMoneyToUpgrade"};
    Property<bool> CanInstall{this, "CanInstall"};
    /// The remove command applies: the card sits in its slot of the active car. Opened from a
    /// car preparation's card list, a card that is not there would empty another card's slot.
    Property<bool> CanRemove{this, "CanRemove"};
    Property<bool> ByGarage{this, "ByGarage"};
    Property<bool> ByInventory{this, "ByInventory"};
    Property<std::string> Rarity{this, "Rarity"};
    Property<engine::ui::Color> RarityColor{this, "RarityColor"};
    Property<std::string> Exp{this, "Exp"};
    /// For the terminal, which lists no collections: one line per row of `Items`.
    Property<std::string> ItemsText{this, "ItemsText"};
};
