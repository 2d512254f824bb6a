/** @file tracking_basic_data.h The named records the tracking hands to the analytics adapters. */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/log_app_purchase_event.h"

struct TrackingParameter {
    std::string Key;
    nlohmann::json Value;

    /// The value as the services read it: texts bare, booleans "True"/"False", numbers in digits.
    std::string ValueText() const;
    /// "[key:value]".
    std::string ToString() const;
};

struct TrackingBasicData {
    std::string Name;
    std::vector<TrackingParameter> Parameters;

    /// The value under a key, or null when the record has none.
    const nlohmann::json* Find(const std::string& key) const;
};

struct TrackingPurchaseData : TrackingBasicData {
    PurchasedProduct Product;
};
