/** @file log_app_purchase_event.h The analytics report of goods granted for a purchase. */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/event.h"
#include "services/log_app_event_type.h"

/// What was bought, as the store priced it.
struct PurchasedProduct {
    double Price = 0;      ///< decimal price in `Currency`
    std::string Currency;  ///< ISO 4217 code
};

class LogAppPurchaseEvent : public Events::Event {
public:
    static constexpr const char* ID = "LogPurchase";
    /// In the order given: "transactionID", "packagename", "id".
    using OrderedTable = std::vector<std::pair<std::string, nlohmann::json>>;

    LogAppPurchaseEvent(PurchasedProduct product, OrderedTable parameters)
        : Event(ID), Product(std::move(product)), Parameters(std::move(parameters)) {}

    LogAppEventType EventType = LogAppEventType::Purchase;
    PurchasedProduct Product;
    OrderedTable Parameters;
};
