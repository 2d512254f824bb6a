/** @file crates_loot_info_item_context.cpp The two kinds of a guarantee row exclude each other. */
#include "economy/crates_loot_info_item_context.h"

void CratesLootInfoItemContext::SetIsBlueprints(bool value) {
    IsBlueprints = value;
    if (value) IsCards = false;
}

void CratesLootInfoItemContext::SetIsCards(bool value) {
    IsCards = value;
    if (value) IsBlueprints = false;
}
