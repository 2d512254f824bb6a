/** @file tour_detail_money_prize_item.cpp A place's prize row. */
#include "campaign/tour_detail_money_prize_item.h"

#include <string>

#include "economy/resource_container.h"
#include "state/localization_manager.h"

// Fills one row: the place number goes as text into the localized title, and the item to the prize
// view; an unset handle is skipped.
void TourDetailMoneyPrizeItem::UpdateWith(int place, const DataModel::Constants::ResourceItem& item) {
    if (auto* text = title.Get()) text->text = LocalizationManager::Get("tour_details_place", {std::to_string(place)});
    if (auto* view = prize.Get()) view->UpdateWith(item);
}
