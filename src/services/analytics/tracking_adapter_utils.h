/** @file tracking_adapter_utils.h What the analytics adapters share: their hold on the tracking bus, keys and value forms. */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/event_handler.h"
#include "services/tracking_basic_data.h"

namespace TrackingAdapterUtils {

/// Adds (or removes) the three handlers on the tracking bus, in the order init, basic, purchase.
void Attach(const Events::EventHandler& init, const Events::EventHandler& basic, const Events::EventHandler& purchase);
void Detach(const Events::EventHandler& init, const Events::EventHandler& basic, const Events::EventHandler& purchase);

/// The record's parameters by key, each value as its text form.
nlohmann::ordered_json TextParameters(const TrackingBasicData& data);
/// The record's parameters by key, values as they are.
nlohmann::ordered_json ObjectParameters(const TrackingBasicData& data);
/// The text of a parameter, empty when the record lacks it.
std::string Text(const TrackingBasicData& data, const std::string& key);

/// A build key from the generated header's hex form.
std::string FromHex(const char* hex);

/// "[Class] IsInitialized: flag" on the integration channel.
void LogInitialized(const char* className, bool initialized);

}  // namespace TrackingAdapterUtils
