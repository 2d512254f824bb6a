/** @file tracking_adapter_utils.cpp Shared steps of the analytics adapters. */
#include "services/analytics/tracking_adapter_utils.h"

#include "core/console.h"
#include "services/tracking_events.h"
#include "services/tracking_manager.h"

namespace TrackingAdapterUtils {

// Gives the analytics adapters their common steps: joining and leaving the tracking bus, turning
// record parameters into JSON, decoding keys and logging status. Attach and Detach pair each
// handler with an event ID by position, so callers must pass the same order to both. The functions
// keep no state of their own.
void Attach(const Events::EventHandler& init, const Events::EventHandler& basic, const Events::EventHandler& purchase) {
    TrackingManager::AddEventListener(TrackingInitEvent::ID, init);
    TrackingManager::AddEventListener(TrackingBasicEvent::ID, basic);
    TrackingManager::AddEventListener(TrackingPurchaseEvent::ID, purchase);
}

void Detach(const Events::EventHandler& init, const Events::EventHandler& basic, const Events::EventHandler& purchase) {
    TrackingManager::RemoveEventListener(TrackingInitEvent::ID, init);
    TrackingManager::RemoveEventListener(TrackingBasicEvent::ID, basic);
    TrackingManager::RemoveEventListener(TrackingPurchaseEvent::ID, purchase);
}

nlohmann::ordered_json TextParameters(const TrackingBasicData& data) {
    auto out = nlohmann::ordered_json::object();
    // Keys keep the order of the record; if one repeats, the later value overwrites the earlier.
    for (const auto& parameter : data.Parameters) out[parameter.Key] = parameter.ValueText();
    return out;
}

nlohmann::ordered_json ObjectParameters(const TrackingBasicData& data) {
    auto out = nlohmann::ordered_json::object();
    // Dumping and parsing again rebuilds the value as ordered_json with its type kept, so numbers
    // stay numbers.
    for (const auto& parameter : data.Parameters) out[parameter.Key] = nlohmann::ordered_json::parse(parameter.Value.dump());
    return out;
}

std::string Text(const TrackingBasicData& data, const std::string& key) {
    const auto* value = data.Find(key);
    return value ? TrackingParameter{key, *value}.ValueText() : std::string();
}

std::string FromHex(const char* hex) {
    std::string out;
    const std::string text(hex);
    // Setting bit 0x20 lowers a letter's case, so 'A' and 'a' both give 10. Input must be hex
    // digits only, as nothing is checked.
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    // Two digits make one byte: "4a" gives 4 * 16 + 10 = 74. An odd last digit is skipped.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<char>(nibble(text[i]) * 16 + nibble(text[i + 1])));
    return out;
}

void LogInitialized(const char* className, bool initialized) {
    Console::Log(std::string("[") + className + "] <b>IsInitialized: <i>" + (initialized ? "True" : "False") + "</i></b>",
                 ConsoleChannelType::Integration);
}

}  // namespace TrackingAdapterUtils
