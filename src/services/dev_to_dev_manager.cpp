/** @file dev_to_dev_manager.cpp Tracked records, user data and push rewards for the DevToDev service. */
#include "services/dev_to_dev_manager.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "config/configurations_extensions_cars.h"
#include "config/league_records.h"
#include "core/console.h"
#include "engine/log.h"
#include "platform/analytics_services.h"
#include "profile/league_utils.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/analytics/tracking_adapter_utils.h"
#include "services/tracking_events.h"
#include "state/game_settings.h"
#include "state/global_data.h"

#include "analytics_keys.h"

namespace {

using Json = nlohmann::ordered_json;

// Turns game events and profile state into named calls with JSON arguments, each logged and handed
// to the analytics recorder under one service name. Tracking events arrive through handlers
// attached while the component is enabled and are forwarded only after initialisation. Other game
// code uses the static calls, which mostly check for an initialised instance before sending but
// write their log line and run their optional hook either way. Push data takes the opposite
// direction: checked amounts wait in static fields as pending rewards.
void Send(const std::string& method, Json arguments) {
    engine::Log::Info("[DevToDev] " + method + " " + arguments.dump());
    platform::AnalyticsServices::Instance().Record(DevToDevManager::kService, method, std::move(arguments));
}

std::string Bracket() { return std::string("[") + DevToDevManager::kName + "]"; }

void WarnNoProfile() {
    Console::Warning(std::string("(") + DevToDevManager::kName + ") GlobalData.UserProfile is null!", ConsoleChannelType::Default);
}

// A push amount the map hub may grant: digits only, within the int range.
std::optional<std::string> PushAmount(const std::string& key, const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Refuses the empty text, "12a", " 5", "-1" and 3000000000: each fails to parse, leaves
    // characters over, is negative or exceeds the int range.
    if (text.empty() || error != std::errc() || at != end || value < 0) {
        Console::Warning(Bracket() + " PushReceived: \"" + key + "\" is not a whole amount, dropped", ConsoleChannelType::Default);
        return std::nullopt;
    }
    // Printing the parsed number again normalises the text, so "007" is kept as "7".
    return std::to_string(value);
}

void InGamePurchase(const std::string& id, const char* type, int price, const std::string& currency) {
    Send("InAppPurchase", Json{{"purchaseId", id}, {"purchaseType", type}, {"purchaseAmount", 1},
                               {"purchasePrice", price}, {"purchaseCurrency", currency}});
}

}  // namespace

// The keys are stored as hex text and decoded once here. The two iOS fields are not filled and
// stay empty.
DevToDevManager::DevToDevManager()
    : androidAppId(TrackingAdapterUtils::FromHex(AnalyticsKeysHex::kDEVTODEV_APP_ID)),
      androidAppSecret(TrackingAdapterUtils::FromHex(AnalyticsKeysHex::kDEVTODEV_APP_SECRET)),
      pushSenderId(TrackingAdapterUtils::FromHex(AnalyticsKeysHex::kDEVTODEV_PUSH_SENDER_ID)) {}

// The gate for the static calls. A missing scene object counts as not initialised, so callers need
// no check of their own.
bool DevToDevManager::Initialized() {
    auto* self = InstanceIfAny();
    return self && self->IsInitialized;
}

void DevToDevManager::Initialize() {
    // Start, the init event and each resume all come here, so the flag keeps the setup calls from
    // being sent twice. The push setup goes out before the service's own "Initialize" call.
    if (!IsInitialized) {
        Send("SetPushListeners", Json::object());
        Send("SetPushNotificationIcons", Json{{"small", "anp_bell"}, {"large", "app_icon"}, {"senderId", pushSenderId}});
        Send("EnablePushNotifications", Json::object());
        Send("Initialize", Json{{"appId", androidAppId}, {"secret", androidAppSecret}});
        IsInitialized = true;
    }
    TrackingAdapterUtils::LogInitialized(kName, IsInitialized);
}

void DevToDevManager::Start() { Initialize(); }

void DevToDevManager::OnEnable() {
    TrackingAdapterUtils::Attach(Events::EventHandler::Bind(this, &DevToDevManager::OnInit),
                                 Events::EventHandler::Bind(this, &DevToDevManager::OnBasic),
                                 Events::EventHandler::Bind(this, &DevToDevManager::OnPurchase));
}

void DevToDevManager::OnDisable() {
    // The handlers are bound anew, so they must name the same object and methods as in OnEnable; a
    // handler added there has to be added here too.
    TrackingAdapterUtils::Detach(Events::EventHandler::Bind(this, &DevToDevManager::OnInit),
                                 Events::EventHandler::Bind(this, &DevToDevManager::OnBasic),
                                 Events::EventHandler::Bind(this, &DevToDevManager::OnPurchase));
}

void DevToDevManager::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters. It gives initialisation another chance and
    // changes nothing once that is done.
    if (!paused) Initialize();
}

void DevToDevManager::OnInit(Events::Event&) { Initialize(); }

void DevToDevManager::OnBasic(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingBasicEvent*>(&e);
    // Records that arrive before initialisation are dropped, not queued.
    if (!tracked || !IsInitialized) return;
    const auto& data = tracked->Data;
    auto parameters = Json::object();
    for (const auto& p : data.Parameters) {
        // Numbers keep their type so that the service receives them as numbers; every other value,
        // a boolean for example, goes out as text.
        if (p.Value.is_number_integer()) parameters[p.Key] = p.Value.get<long long>();
        else if (p.Value.is_number_float()) parameters[p.Key] = p.Value.get<double>();
        else parameters[p.Key] = p.ValueText();
    }
    Send("CustomEvent", Json{{"name", data.Name}, {"parameters", parameters}});
    Console::Log(Bracket() + " " + data.Name, ConsoleChannelType::Integration);

    // From here on come the extra calls some event types need besides the custom event. They read
    // single parameters of the same record, and an absent one must not fail.
    const auto* number = data.Find("Number");
    const std::string status = TrackingAdapterUtils::Text(data, "Status");
    switch (tracked->EventType) {
        case LogAppEventType::CarClaim:
            // Only the claim numbered 1 counts as tutorial step 1; later claims, or a Number that
            // is not an integer, send just the custom event.
            if (number && number->is_number_integer() && number->get<int>() == 1) Send("Tutorial", Json{{"step", 1}});
            break;
        case LogAppEventType::TutorialRace:
            // The race's three statuses become steps 2, 3 and 4 in order. Any other status sends
            // no step.
            if (status == "launched") Send("Tutorial", Json{{"step", 2}});
            else if (status == "started") Send("Tutorial", Json{{"step", 3}});
            else if (status == "ended") Send("Tutorial", Json{{"step", 4}});
            break;
        case LogAppEventType::NewSave: Send("Tutorial", Json{{"step", -1}}); break;
        case LogAppEventType::LevelUp: {
            auto profile = GlobalData::UserProfile;
            // Reads 0 for every balance when no profile is loaded, so the call keeps its full set
            // of keys.
            auto balance = [&](const char* id) { return profile ? UserProfileExtensions::GetResource(*profile, id) : 0; };
            // The level falls back to 0 when Number is absent or not an integer.
            Send("LevelUp", Json{{"level", number && number->is_number_integer() ? number->get<int>() : 0},
                                 {"balance", Json{{"gold", balance("gold")}, {"key_for_crate", balance("key_for_crate")},
                                                  {"silver", balance("silver")}}}});
            break;
        }
        case LogAppEventType::GoldUse:
        case LogAppEventType::KeyUse: {
            const bool gold = tracked->EventType == LogAppEventType::GoldUse;
            const auto* amount = data.Find("Amount");
            // The sign is dropped and the fraction cut, so an amount of -25 is reported as a price
            // of 25 and -2.7 as 2. A missing or non-numeric amount becomes 0.
            const int price = amount && amount->is_number() ? static_cast<int>(std::fabs(amount->get<double>())) : 0;
            const std::string resource = TrackingAdapterUtils::Text(data, "Resource");
            // Gold and key spending share this path and differ only in purchase type and currency.
            InGamePurchase(resource, gold ? "FOR_GOLD" : "FOR_KEYS", price, gold ? "gold" : "key_for_crate");
            Console::Log(Bracket() + (gold ? " GoldUsing InAppPurchase: " : " KeyUsing InAppPurchase: ") + resource,
                         ConsoleChannelType::Default);
            break;
        }
        default: break;
    }
    // Stands after the switch, so it is logged for each forwarded record, whatever its type.
    Console::Log(Bracket() + " DeviceId: " + platform::AnalyticsServices::Instance().DeviceId(), ConsoleChannelType::Default);
}

void DevToDevManager::OnPurchase(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingPurchaseEvent*>(&e);
    if (!tracked || !IsInitialized) return;
    const auto& data = tracked->Data;
    const std::string package = TrackingAdapterUtils::Text(data, "packagename");
    const std::string transaction = TrackingAdapterUtils::Text(data, "transactionID");
    // One purchase is reported twice, in different forms. This call takes the price as an int, so
    // 4.99 goes out as 4, while "RealPayment" below carries it as a float along with the
    // transaction id.
    InGamePurchase(package, "IAP", static_cast<int>(data.Product.Price), data.Product.Currency);
    Send("RealPayment", Json{{"transactionId", transaction}, {"price", static_cast<float>(data.Product.Price)},
                             {"productId", package}, {"currency", data.Product.Currency}});
    Console::Log(Bracket() + " " + data.Name + ", currency: " + data.Product.Currency + ", revenue: " +
                     TrackingParameter{"", data.Product.Price}.ValueText() + ", quantity: " + package +
                     ", transaction: " + transaction,
                 ConsoleChannelType::Integration);
}

void DevToDevManager::CurrencyAccrual(int amount, const std::string& currencyName, AccrualType type) {
    Console::Log(std::string("[DevToDevManager] currency accrual ") + std::to_string(amount) + " " + currencyName +
                     (type == AccrualType::Purchased ? " purchased" : " earned"),
                 ConsoleChannelType::Integration);
    if (Initialized())
        Send("CurrencyAccrual", Json{{"amount", amount}, {"currency", currencyName},
                                     {"type", type == AccrualType::Purchased ? "Purchased" : "Earned"}});
    // Runs whether or not the service is initialised, so a listener sees accruals that were never
    // sent.
    if (OnCurrencyAccrual) OnCurrencyAccrual(amount, currencyName, type);
}

void DevToDevManager::SetBaseUserData() {
    auto profile = GlobalData::UserProfile;
    // Checked before the initialisation test, so the warning about a missing profile appears even
    // when nothing could have been sent.
    if (!profile) return WarnNoProfile();
    if (!Initialized()) return;
    // The level lookup runs only with configurations loaded; without them, or without a current
    // level, index 0 is sent.
    const auto* level = GlobalData::Configurations ? ConfigurationsExtensions::GetLevelCurrent(*profile) : nullptr;
    const auto& data = profile->UserProfileData;
    Send("SetUserId", Json{{"userId", data ? data->IdRelease.value_or("") : ""}});
    Send("SetUserName", Json{{"name", data ? data->Nickname : ""}});
    Send("SetCurrentLevel", Json{{"level", level ? level->index : 0}});
}

void DevToDevManager::SetInitUserData() {
    auto profile = GlobalData::UserProfile;
    if (!profile) return WarnNoProfile();
    const auto& data = profile->UserProfileData;
    const auto* settings = GlobalData::GameSettings.get();
    const auto* league = GlobalData::Configurations ? LeagueUtils::GetCurrentLeague() : nullptr;
    auto resource = [&](const char* id) { return UserProfileExtensions::GetResource(*profile, id); };
    // Three states have to survive: a set value becomes "True" or "False", an unset one, or
    // missing profile data, becomes "NULL".
    const auto& iap = data ? data->IsIAPOffers : std::optional<bool>();
    // The ordered JSON type keeps the keys as written here, both in the call and in the log line
    // below, so the order of these rows matters.
    Json user{{"session_num", data ? data->SessionNum : 0},
              {"xp", resource("xp")},
              {"soft_currency", resource("silver")},
              {"hard_currency", resource("gold")},
              {"tournament_points", resource("tournament_points")},
              {"cups", resource("league_rating_points")},
              {"arena", league ? league->index : 0},
              {"Control", settings ? ToString(settings->InputMode) : ""},
              {"GfxPreset", settings ? ToString(settings->GraphicsQuality) : ""},
              {"IsIAPOffers", iap ? (*iap ? "True" : "False") : "NULL"},
              {"lottery_chips", resource("lucky_chip")}};
    std::string joined;
    // Strings are taken as they are because dump() would put quotes around them. With 120 xp the
    // second entry reads "[Key: xp, Value: 120]", and entries are parted by a comma and a space.
    for (const auto& [key, value] : user.items())
        joined += (joined.empty() ? "" : ", ") + std::string("[Key: ") + key + ", Value: " +
                  (value.is_string() ? value.get<std::string>() : value.dump()) + "]";
    // Only the sending depends on initialisation; the log line is written in both cases, so it
    // does not prove that the service got the data.
    if (Initialized()) Send("SetUserData", user);
    Console::Log(std::string("(") + kName + ") SetUserData | Params: " + joined, ConsoleChannelType::Integration);
}

void DevToDevManager::SetTutorialUserData() {
    std::vector<std::string> names;
    // Without a profile the list stays empty and is still sent, logged and passed to the hook.
    if (const auto* profile = GlobalData::Profile())
        for (TutorialStage stage : profile->TutorialCompleteStages) names.push_back(ToString(stage));
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    if (Initialized()) Send("SetUserData", Json{{"tutorial_step_complete", names}});
    Console::Log("(DevToDevManager) SetTutorialUserData | Params: " + joined, ConsoleChannelType::Integration);
    if (OnTutorialUserData) OnTutorialUserData(names);
}

void DevToDevManager::SetInterviewData(const std::string& eventName, const InterviewAnswers& parameters) {
    std::string joined;
    auto pairs = Json::object();
    for (const auto& [key, value] : parameters) {
        joined += (joined.empty() ? "" : ", ") + key + ": " + value;
        // A repeated key keeps only its last value in the JSON object, while the log text and the
        // hook see each pair.
        pairs[key] = value;
    }
    Send("CustomEvent", Json{{"name", eventName}, {"parameters", pairs}});
    Console::Log("(DevToDevManager) " + eventName + " | Params: " + joined, ConsoleChannelType::Integration);
    if (OnInterviewData) OnInterviewData(eventName, parameters);
}

void DevToDevManager::OnPushReceived(const std::map<std::string, std::string>& additionalData) {
    if (auto it = additionalData.find("dollars"); it != additionalData.end()) {
        Console::Log(Bracket() + " PushReceived: " + it->second, ConsoleChannelType::Default);
        // A valid amount replaces the pending one instead of adding to it: "5" followed by "3"
        // leaves "3". A refused amount leaves the earlier one in place.
        if (auto amount = PushAmount("dollars", it->second)) goldReward = amount;
    }
    if (auto it = additionalData.find("cents"); it != additionalData.end()) {
        Console::Log(Bracket() + " PushReceived: " + it->second, ConsoleChannelType::Default);
        if (auto amount = PushAmount("cents", it->second)) silverReward = amount;
    }
}

void DevToDevManager::TutorialFinished() {
    // Step numbers below zero mark the ends of the tutorial rather than its stages: a new save
    // sends -1 and the finish sends -2.
    if (Initialized()) Send("Tutorial", Json{{"step", -2}});
    Console::Log("[DevToDev] tutorial step -2 (finished)");
}
