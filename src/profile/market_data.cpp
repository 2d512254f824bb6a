/** @file market_data.cpp The final price rule and the market's field lists. */
#include "profile/market_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DataModel {

int MarketItem::PriceFinal() const {
    // A discount outside 0..1, from an old save or a server, would price above the full amount or
    // below nothing.
    const float discount = std::clamp(PriceDiscount, 0.0f, 1.0f);
    const float price = (1.0f - discount) * static_cast<float>(PriceAmount);
    // rint rounds ties to even under the default rounding mode; outside the int range the
    // conversion would be undefined, so it saturates (and a NaN discount gives no price).
    if (std::isnan(price)) return 0;
    const float rounded = std::rint(price);
    if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

template <class V>
static void Fields(V& v, MarketItem& r) {
    v("MarketType", r.MarketType);
    v("ResourceId", r.ResourceId);
    v("ResourceAmount", r.ResourceAmount);
    v("PriceId", r.PriceId);
    v("PriceAmount", r.PriceAmount);
    v("PriceDiscount", r.PriceDiscount);
    v("IsSold", r.IsSold);
    v.WriteOnly("PriceFinal", r, &MarketItem::PriceFinal);
}

template <class V>
static void Fields(V& v, MarketData& r) {
    v("UpdatedByUser", r.UpdatedByUser);
    v("Updated", r.Updated);
    v("IsUpdatedChecked", r.IsUpdatedChecked);
    v("NewCarBlueprintId", r.NewCarBlueprintId);
    v("NewCarBlueprintSold", r.NewCarBlueprintSold);
    v("Items", r.Items);
    v("ItemsGenerationIndex", r.ItemsGenerationIndex);
}

NIGHTLANE_JSON_RECORD(MarketItem)
NIGHTLANE_JSON_RECORD(MarketData)

}  // namespace DataModel
