/** @file data_model_utils_market.h The league market: its daily reset and the purchase of an offer. */
#pragma once

#include "profile/market_data.h"

namespace DataModelUtils {

/// Six fresh offers (three crates by the layout of the generation index, then blueprints or
/// upgrade cards for the player's cars) and a new-car offer; every pick through the game's one
/// random source. Dispatches "MARKET_REFRESHED" and "SAVE_GAME".
void Reset(DataModel::MarketData& market);

/// Sells the offer to the loaded profile. The goods are resolved before anything is charged: an
/// offer that cannot be delivered, one already sold, an active booster or too little currency
/// (which opens its alert) change nothing and give false.
bool TryBuy(DataModel::MarketItem& item);

}  // namespace DataModelUtils
