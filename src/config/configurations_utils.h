/** @file configurations_utils.h Resource strings of the configuration in use: prizes, prices, weighted draws, paints. */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/styling_records.h"
#include "profile/market_data.h"
#include "profile/resource_item.h"

struct ResourceConfig;

namespace ConfigurationsUtils {

using DataModel::Constants::ResourceItem;

/// Without `allResults` the first item found; with it every item found is appended and the
/// list's first item returned. A failed text is reported, adds nothing and gives ("silver", 0).
ResourceItem ParseResource(std::string_view str, std::vector<ResourceItem>* allResults = nullptr);
/// The price of something sold: the first item of `str`; none when the text does not read (it is
/// reported), so that nothing is sold for it. `what` names the goods in the log.
std::optional<ResourceItem> ParseSalePrice(std::string_view str, std::string_view what);
/// Every non-empty text parsed, in order.
std::vector<ResourceItem> ParseResources(const std::vector<std::string>& desc);
/// "id:amount" (amount 1 without a colon), the amount cut by `discount` percent and rounded
/// half to even. A text whose amount is no integer is logged and left out.
std::vector<ResourceItem> ParsePrice(const std::vector<std::string>& prices, int discount);

/// "type(amount)(rarity):priceId(priceAmount)" sells one resource of that type and rarity, picked
/// at random (none: an error and an item of "silver" alone); "id(amount):priceId(priceAmount)"
/// sells the id as written. Anything else, or an amount that is empty or beyond 32 bits, gives
/// an empty item (the latter with an error). Blanks are kept.
DataModel::MarketItem ParseMarketItem(std::string_view itemConfig);

/// One item by the `chance` of its resource. From texts: a single item is returned as it is;
/// none logs an error and gives ("silver", 100).
ResourceItem GetRandomPrize(const std::vector<std::string>& prizes);
/// An empty list logs an error and gives an empty item.
ResourceItem GetRandomPrize(const std::vector<ResourceItem>& items);

/// One paint per id: the first of that id, or a magenta "noname" placeholder for an empty or
/// unknown id.
std::vector<PaintConfig> GetPaintConfigs(const std::vector<std::string>& paintIds);

}  // namespace ConfigurationsUtils

namespace ConfigurationsExtensions {
/// The resource record of an item's id, or null.
const ResourceConfig* GetConfiguration(const DataModel::Constants::ResourceItem& item);
}  // namespace ConfigurationsExtensions
