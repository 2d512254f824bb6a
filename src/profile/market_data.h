/** @file market_data.h The league market and its items. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/json_mapping.h"

namespace DataModel {

struct MarketItem {
    std::optional<std::string> MarketType;
    std::optional<std::string> ResourceId;
    int ResourceAmount = 0;
    std::optional<std::string> PriceId;
    int PriceAmount = 0;
    float PriceDiscount = 0;  ///< fraction 0..1
    bool IsSold = false;

    /// (1 - discount) x price in float, rounded to the nearest int with ties to even; written
    /// to the document, never read from it.
    int PriceFinal() const;

    friend bool operator==(const MarketItem&, const MarketItem&) = default;
};

struct MarketData {
    int UpdatedByUser = 0;
    DateTime Updated;
    bool IsUpdatedChecked = false;
    std::optional<std::string> NewCarBlueprintId;
    bool NewCarBlueprintSold = false;
    std::vector<MarketItem> Items;
    int ItemsGenerationIndex = 0;

    friend bool operator==(const MarketData&, const MarketData&) = default;
};

NIGHTLANE_JSON_MAPPING(MarketItem);
NIGHTLANE_JSON_MAPPING(MarketData);

}  // namespace DataModel
