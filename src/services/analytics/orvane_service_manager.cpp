/** @file orvane_service_manager.cpp Tracked records as Orvane tracker events. */
#include "services/analytics/orvane_service_manager.h"

#include "core/console.h"
#include "engine/log.h"
#include "platform/analytics_services.h"
#include "services/analytics/tracking_adapter_utils.h"
#include "services/tracking_events.h"

#include "analytics_keys.h"

namespace {
using Json = nlohmann::ordered_json;

// Forwards tracked events to the Orvane service, logging each call and then recording it with
// AnalyticsServices. OnEnable attaches the handlers to the tracking bus, the init event runs
// Initialize, and from then on basic events become one tracker call and purchases two. Records
// that arrive before IsInitialized is set are dropped. Send logs first because it moves the
// arguments into Record.
void Send(const std::string& method, Json arguments) {
    engine::Log::Info(std::string("[Orvane] ") + method + " " + arguments.dump());
    platform::AnalyticsServices::Instance().Record(OrvaneServiceManager::kService, method, std::move(arguments));
}
}  // namespace

// All three keys are decoded from their hex form up front, so Initialize can send them as they
// are.
OrvaneServiceManager::OrvaneServiceManager()
    : appId(TrackingAdapterUtils::FromHex(AnalyticsKeysHex::kORVANE_APP_ID)),
      appSecret(TrackingAdapterUtils::FromHex(AnalyticsKeysHex::kORVANE_APP_SECRET)),
      sdkKey(TrackingAdapterUtils::FromHex(AnalyticsKeysHex::kORVANE_SDK_KEY)) {}

void OrvaneServiceManager::Initialize() {
    // A repeated init event sends nothing more and only logs the status line again.
    if (!IsInitialized) {
        Send("Initialize", Json{{"appId", appId}, {"appSecret", appSecret}, {"iosDisablePaymentCheck", true},
                                {"trackerSdkKey", sdkKey}, {"forwardMetrics", true}});
        // Both periods are read once, right after the Initialize call; later changes to the fields
        // are not sent.
        Send("SetBufferingPeriod", Json{{"seconds", bufferingPeriod}});
        Send("SetForcingPeriod", Json{{"seconds", forcingPeriod}});
        IsInitialized = true;
    }
    TrackingAdapterUtils::LogInitialized(kName, IsInitialized);
}

void OrvaneServiceManager::OnEnable() {
    TrackingAdapterUtils::Attach(Events::EventHandler::Bind(this, &OrvaneServiceManager::OnInit),
                                 Events::EventHandler::Bind(this, &OrvaneServiceManager::OnBasic),
                                 Events::EventHandler::Bind(this, &OrvaneServiceManager::OnPurchase));
}

void OrvaneServiceManager::OnDisable() {
    // Repeats the bindings of OnEnable in the same order, so that each handler is removed from the
    // event ID it was added to.
    TrackingAdapterUtils::Detach(Events::EventHandler::Bind(this, &OrvaneServiceManager::OnInit),
                                 Events::EventHandler::Bind(this, &OrvaneServiceManager::OnBasic),
                                 Events::EventHandler::Bind(this, &OrvaneServiceManager::OnPurchase));
}

void OrvaneServiceManager::OnInit(Events::Event&) { Initialize(); }

void OrvaneServiceManager::OnBasic(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingBasicEvent*>(&e);
    // Covers two cases: an event of another type, for which the cast gives null, and a record that
    // comes before set-up.
    if (!tracked || !IsInitialized) return;
    // Every parameter value is sent as text, so a number 5 arrives as "5".
    Send("TrackerEvent", Json{{"name", tracked->Data.Name}, {"parameters", TrackingAdapterUtils::TextParameters(tracked->Data)}});
    Console::Log(std::string("[") + kName + "] " + tracked->Data.Name, ConsoleChannelType::Integration);
}

void OrvaneServiceManager::OnPurchase(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingPurchaseEvent*>(&e);
    if (!tracked || !IsInitialized) return;
    const auto& data = tracked->Data;
    // Wrapping the price in a keyless parameter reuses the common text format; this text and the
    // package serve only the console line.
    const std::string revenue = TrackingParameter{"", data.Product.Price}.ValueText();
    const std::string package = TrackingAdapterUtils::Text(data, "packagename");
    // A purchase is sent twice in different forms: as a tracker event under its own name with all
    // parameters as text, then as a metric with the price in its stored type.
    Send("TrackerEvent", Json{{"name", data.Name}, {"parameters", TrackingAdapterUtils::TextParameters(data)}});
    Send("PurchaseMetric", Json{{"price", data.Product.Price}, {"currency", data.Product.Currency}});
    Console::Log(std::string("[") + kName + "] " + data.Name + ", currency: " + data.Product.Currency + ", revenue: " +
                     revenue + ", quantity: " + package,
                 ConsoleChannelType::Integration);
}
