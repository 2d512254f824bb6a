/** @file car_upgrade_cards_template.h The upgrade screen's tree, its inventory item and the card dialog. */
#pragma once

namespace CarUpgradeCardsTemplate {

inline constexpr const char* kScreen = "Ui/Screens/CarUpgradeCards";
inline constexpr const char* kInventoryItem = "Ui/Elements/Cards/CardPartInventory";
inline constexpr const char* kCardDialog = "Ui/Dialogs/CarCardInfo";

void Register();

}  // namespace CarUpgradeCardsTemplate
