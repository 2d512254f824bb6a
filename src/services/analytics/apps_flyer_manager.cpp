/** @file apps_flyer_manager.cpp Tracked records as AppsFlyer events. */
#include "services/analytics/apps_flyer_manager.h"

#include "core/console.h"
#include "engine/log.h"
#include "platform/analytics_services.h"
#include "services/analytics/tracking_adapter_utils.h"
#include "services/tracking_events.h"

#include "analytics_keys.h"

namespace {
using Json = nlohmann::ordered_json;

// Turns events from the tracking bus into AppsFlyer calls, each one logged and then recorded with
// AnalyticsServices. OnEnable attaches the three handlers and OnDisable detaches them; the init
// event or a resume runs Initialize, which sends the set-up calls once. Basic and purchase events
// that arrive before IsInitialized is set are dropped, not queued. Send logs before it records
// because the arguments are moved into Record.
void Send(const std::string& method, Json arguments) {
    engine::Log::Info(std::string("[AppsFlyer] ") + method + " " + arguments.dump());
    platform::AnalyticsServices::Instance().Record(AppsFlyerManager::kService, method, std::move(arguments));
}

void LogCallback(const char* what, const std::string& text) {
    Console::Log(std::string("[") + AppsFlyerManager::kName + "] " + what + text, ConsoleChannelType::Integration);
}
}  // namespace

// The key is decoded at construction, so it is ready whichever trigger reaches Initialize first.
AppsFlyerManager::AppsFlyerManager() : devKeyId(TrackingAdapterUtils::FromHex(AnalyticsKeysHex::kAPPSFLYER_DEV_KEY)) {}

void AppsFlyerManager::Initialize() {
    // Both the init event and each resume lead here, so the flag keeps the set-up calls from going
    // out twice. The status line below is still logged on every call.
    if (!IsInitialized) {
        // The debug flag goes out ahead of initSDK and startSDK; changing isDebug after this block
        // has run sends nothing.
        Send("setIsDebug", Json{{"isDebug", isDebug}});
        Send("initSDK", Json{{"devKey", devKeyId}, {"appId", ""}});
        Send("startSDK", Json::object());
        IsInitialized = true;
    }
    TrackingAdapterUtils::LogInitialized(kName, IsInitialized);
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& text) { LogCallback("onConversionDataSuccess: ", text); }
void AppsFlyerManager::onConversionDataFail(const std::string& text) { LogCallback("onConversionDataFail: ", text); }
void AppsFlyerManager::onAppOpenAttribution(const std::string& text) { LogCallback("onAppOpenAttribution: ", text); }
void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& text) {
    LogCallback("onAppOpenAttributionFailure: ", text);
}

void AppsFlyerManager::OnEnable() {
    TrackingAdapterUtils::Attach(Events::EventHandler::Bind(this, &AppsFlyerManager::OnInit),
                                 Events::EventHandler::Bind(this, &AppsFlyerManager::OnBasic),
                                 Events::EventHandler::Bind(this, &AppsFlyerManager::OnPurchase));
}

void AppsFlyerManager::OnDisable() {
    // Handlers must be passed in the order init, basic, purchase, as in OnEnable, since each
    // position is tied to one event ID.
    TrackingAdapterUtils::Detach(Events::EventHandler::Bind(this, &AppsFlyerManager::OnInit),
                                 Events::EventHandler::Bind(this, &AppsFlyerManager::OnBasic),
                                 Events::EventHandler::Bind(this, &AppsFlyerManager::OnPurchase));
}

void AppsFlyerManager::OnApplicationPause(bool paused) {
    // Only the return from pause counts. A resume that comes before the init event also performs
    // the set-up.
    if (!paused) Initialize();
}

void AppsFlyerManager::OnInit(Events::Event&) { Initialize(); }

void AppsFlyerManager::OnBasic(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingBasicEvent*>(&e);
    // The cast gives null for an event of another type, which is ignored like one that arrives too
    // early.
    if (!tracked || !IsInitialized) return;
    Send("sendEvent", Json{{"name", tracked->Data.Name}, {"values", TrackingAdapterUtils::TextParameters(tracked->Data)}});
    Console::Log(std::string("[") + kName + "] " + tracked->Data.Name, ConsoleChannelType::Integration);
}

void AppsFlyerManager::OnPurchase(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingPurchaseEvent*>(&e);
    if (!tracked || !IsInitialized) return;
    const auto& data = tracked->Data;
    // A temporary parameter with an empty key borrows ValueText, so the price is formatted like
    // every other tracked value.
    const std::string revenue = TrackingParameter{"", data.Product.Price}.ValueText();
    const std::string package = TrackingAdapterUtils::Text(data, "packagename");
    // The event name is fixed here; the record's own name appears only in the console line below.
    Send("sendEvent", Json{{"name", "af_purchase"},
                           {"values", Json{{"af_currency", data.Product.Currency}, {"af_revenue", revenue}, {"af_quantity", package}}}});
    Console::Log(std::string("[") + kName + "] " + data.Name + ", currency: " + data.Product.Currency + ", revenue: " +
                     revenue + ", quantity: " + package,
                 ConsoleChannelType::Integration);
}
