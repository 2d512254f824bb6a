/** @file tracking_manager.cpp Naming analytics events, adding the player's common parameters, and the derived events. */
#include "services/tracking_manager.h"

#include <cstdio>
#include <string>

#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/claim_car_event.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "services/log_app_error_event.h"
#include "services/log_app_init_event.h"
#include "services/log_app_purchase_event.h"
#include "services/tracking_events.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// The "Menu" report's arguments; empty without a loaded profile.
LogAppBasicEvent::OrderedTable PlayerArguments() {
    const auto profile = GlobalData::UserProfile;
    if (!profile || !profile->UserProfileData) return {};
    const auto& data = *profile->UserProfileData;
    const auto login = GameSocialAccountUtils::GetSecondarySocialType(data.SocialAccounts);
    const auto* settings = GlobalData::GameSettings.get();
    // The rows reach the record in this order. IsIAPOffers has three states, with "NULL" for a
    // value not set, and missing settings give empty texts.
    return {{"Login", login == SocialNetworkType::NONE ? std::string("GUEST") : ToString(login)},
            {"Control", settings ? ToString(settings->InputMode) : ""},
            {"GfxPreset", settings ? ToString(settings->GraphicsQuality) : ""},
            {"IsIAPOffers", data.IsIAPOffers ? (*data.IsIAPOffers ? "True" : "False") : "NULL"}};
}

// Sits in UiController::SceneLoaded while the manager is enabled. The event goes out on the global
// bus and so comes back through OnLogAppBasicEventHandler, which turns it into a record.
void OnSceneLoaded(const std::string& scene) {
    if (scene != "Menu") return;
    auto e = LogAppBasicEvent::WithOrderedArguments(LogAppEventType::Player, PlayerArguments());
    EventManager::DispatchEvent(e);
}

int LevelIndex(int experience) {
    const auto* level = ConfigurationsExtensions::GetLevelCurrent(experience);
    // -1 lets experience without a level compare as lower than a level with index 0, so reaching
    // that level counts as a rise.
    return level ? level->index : -1;
}

std::string Tag() { return std::string("<b>[") + TrackingManager::kName + "]</b>"; }

// The five common parameters of a loaded profile, in their order.
void AddCommonParameters(std::vector<TrackingParameter>& parameters) {
    const auto profile = GlobalData::UserProfile;
    if (!profile) return;
    // The level and league lookups are made only with a configuration loaded. Without one, or
    // without a match, Level and Arena are still added as 0, so a loaded profile gives the same
    // five keys each time.
    const auto* level = GlobalData::Configurations ? ConfigurationsExtensions::GetLevelCurrent(*profile) : nullptr;
    const auto* league = GlobalData::Configurations ? LeagueUtils::GetCurrentLeague() : nullptr;
    parameters.push_back({"session_num", profile->UserProfileData ? profile->UserProfileData->SessionNum : 0});
    parameters.push_back({"Level", level ? level->index : 0});
    parameters.push_back({"XP", UserProfileExtensions::GetResource(*profile, "xp")});
    parameters.push_back({"Arena", league ? league->index : 0});
    parameters.push_back({"Cups", UserProfileExtensions::GetResource(*profile, "league_rating_points")});
}

// Fills the first "{0}" only: "crate_{0}" with "gold" gives "crate_gold". A pattern without the
// mark comes back unchanged.
std::string FormatName(std::string pattern, const std::string& value) {
    if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

const std::array<const char*, TrackingManager::kTypeCount>& TrackingManager::EVENT_NAMES() {
    // The position is the numeric value of LogAppEventType, so a new type needs its entry at the
    // same place and kTypeCount raised with it. With too few entries the rest would be null
    // pointers, which MakeRecord would read through.
    static const std::array<const char*, kTypeCount> names = {
        "init", "car_claim", "car_evolution", "race", "tournament", "monoseries", "pvp", "race_league_cups_zero",
        "double_offer", "double_watch", "double_get", "levelUp", "newSave", "player", "gold_claim", "gold_use",
        "key_claim", "key_use", "crate_{0}", "crate", "offer", "season_reward_claim", "lottery_claim",
        "quest_completed", "tutorial", "tutorialRace", "", "networkOk", "networkError_{0}", "unhandledError_{0}",
        "showRewardedVideo", "interstitial_ads_show", "interstitial_ads_end", "", "advertising", "", "testEvent"};
    return names;
}

const std::array<const char*, TrackingManager::kTypeCount>& TrackingManager::EVENT_PARAM_NAMES() {
    static const auto names = [] {
        std::array<const char*, kTypeCount> table{};
        // The fill replaces null pointers, from which MakeRecord could not build its key string. A
        // name with "{0}" needs an entry below, or the mark would stay in the tracked name.
        table.fill("");
        table[static_cast<std::size_t>(LogAppEventType::Crate)] = "crate_type";
        table[static_cast<std::size_t>(LogAppEventType::NetworkError)] = "error_info";
        table[static_cast<std::size_t>(LogAppEventType::UnhandledError)] = "error_info";
        return table;
    }();
    return names;
}

// The search runs again when the remembered manager is gone. While none is found, each call
// searches anew.
TrackingManager* TrackingManager::Instance() {
    if (!instance_ && engine::Engine::Exists())
        if (auto* found = engine::Engine::Current().FindObjectOfType<TrackingManager>())
            instance_ = found->GetHandle<TrackingManager>();
    return instance_.Get();
}

// Without a manager the call does nothing and the handler is not kept for later, so a listener has
// to register once the manager exists.
void TrackingManager::AddEventListener(const std::string& name, const Events::EventHandler& handler) {
    if (auto* manager = Instance()) manager->AddListener(name, handler);
}

void TrackingManager::RemoveEventListener(const std::string& name, const Events::EventHandler& handler) {
    if (auto* manager = Instance()) manager->RemoveListener(name, handler);
}

// Builds the name first, as it can still reject the event, then adds the player's common
// parameters and last the event's own arguments.
std::optional<TrackingBasicData> TrackingManager::MakeRecord(const LogAppBasicEvent& e) {
    const auto index = static_cast<std::size_t>(e.EventType);
    // A type beyond the table is treated like one with an empty name, and the check below returns
    // before the second table is indexed.
    const char* pattern = index < kTypeCount ? EVENT_NAMES()[index] : "";
    if (!*pattern) {
        Console::Warning("[TrackingManager] a basic event of type " + ToString(e.EventType) +
                             " is never tracked: send it by its own event",
                         ConsoleChannelType::Integration);
        return std::nullopt;
    }
    TrackingBasicData record;
    record.Name = pattern;
    if (const std::string key = EVENT_PARAM_NAMES()[index]; !key.empty()) {
        const auto it = e.Parameters.find(key);
        // A null value counts as missing, since the name would otherwise end in an empty part such
        // as "networkError_".
        if (it == e.Parameters.end() || it->second.is_null()) {
            Console::Warning("[TrackingManager] a " + ToString(e.EventType) + " event lacks its \"" + key +
                                 "\" parameter and is not tracked",
                             ConsoleChannelType::Integration);
            return std::nullopt;
        }
        // ValueText gives text without JSON quotes, so an "error_info" of "timeout" makes
        // "networkError_timeout".
        record.Name = FormatName(record.Name, TrackingParameter{key, it->second}.ValueText());
    }
    // The common parameters come first and repeated keys are not merged. If an event brings its
    // own "Level", both stay in the record and Find returns the common one.
    AddCommonParameters(record.Parameters);
    for (auto& [key, value] : e.OrderedArgumentParameters())
        if (!value.is_null()) record.Parameters.push_back({key, value});
    return record;
}

// Each listener added here needs its counterpart in OnDisable, or the global bus would go on
// calling a disabled manager.
void TrackingManager::OnEnable() {
    EventManager::AddEventListener(LogAppInitEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppInitEventHandler));
    EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppBasicEventHandler));
    EventManager::AddEventListener(LogAppPurchaseEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppPurcaseEventHandler));
    EventManager::AddEventListener(LogAppErrorEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppErrorEventHandler));
    EventManager::AddEventListener(ClaimCarEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnClaimCarEventHandler));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnResChangedEventHandler));
    // This is an assignment, not a subscription: it replaces a callback set before, and OnDisable
    // empties it again.
    UiController::SceneLoaded = OnSceneLoaded;
}

void TrackingManager::OnDisable() {
    EventManager::RemoveEventListener(LogAppInitEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppInitEventHandler));
    EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppBasicEventHandler));
    EventManager::RemoveEventListener(LogAppPurchaseEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppPurcaseEventHandler));
    EventManager::RemoveEventListener(LogAppErrorEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnLogAppErrorEventHandler));
    EventManager::RemoveEventListener(ClaimCarEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnClaimCarEventHandler));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &TrackingManager::OnResChangedEventHandler));
    UiController::SceneLoaded = nullptr;
}

void TrackingManager::OnDestroy() {
    // The check keeps the destruction of another manager from clearing the remembered one.
    if (instance_.Get() == this) instance_.Reset();
}

// The incoming event's content is not used; adapters get a bare signal.
void TrackingManager::OnLogAppInitEventHandler(Events::Event&) {
    TrackingInitEvent init;
    Dispatch(init);
}

void TrackingManager::OnLogAppBasicEventHandler(Events::Event& e) {
    auto* basic = dynamic_cast<LogAppBasicEvent*>(&e);
    if (!basic) return;
    auto record = MakeRecord(*basic);
    // MakeRecord has already logged a warning for a rejected event, so nothing more is reported
    // here.
    if (!record) return;
    std::string joined;
    for (const auto& parameter : record->Parameters) joined += (joined.empty() ? "" : ", ") + parameter.ToString();
    // The log has to be written before the record is moved into the tracked event below.
    Console::Info(Tag() + " Type: " + ToString(basic->EventType) + ", Params: (" + joined + ")",
                  ConsoleChannelType::Integration);
    TrackingBasicEvent tracked(basic->EventType, std::move(*record));
    Dispatch(tracked);
}

// Purchases bypass MakeRecord: the name is fixed, no common parameters are added, and only the
// event's own non-null parameters go along with the product.
void TrackingManager::OnLogAppPurcaseEventHandler(Events::Event& e) {
    auto* purchase = dynamic_cast<LogAppPurchaseEvent*>(&e);
    if (!purchase) return;
    TrackingPurchaseData record;
    record.Name = "Purchase";
    record.Product = purchase->Product;
    for (const auto& [key, value] : purchase->Parameters)
        if (!value.is_null()) record.Parameters.push_back({key, value});
    // A key the record lacks gives an empty text in the log instead of stopping the purchase from
    // being tracked.
    auto text = [&](const char* key) {
        const auto* value = record.Find(key);
        return value ? TrackingParameter{key, *value}.ValueText() : std::string();
    };
    char price[32];
    // Shortens the price for the log, to six significant digits at most, so 4.99 prints as "4.99".
    // The record keeps the product's own price.
    std::snprintf(price, sizeof price, "%g", static_cast<float>(record.Product.Price));
    Console::Info(Tag() + " Type: " + ToString(purchase->EventType) + " currency: " + record.Product.Currency +
                      ", revenue: " + price + ", quantity: " + text("packagename") + ", transaction: " +
                      text("transactionID"),
                  ConsoleChannelType::Integration);
    TrackingPurchaseEvent tracked(LogAppEventType::Purchase, std::move(record));
    Dispatch(tracked);
}

void TrackingManager::OnLogAppErrorEventHandler(Events::Event& e) {
    auto* error = dynamic_cast<LogAppErrorEvent*>(&e);
    if (!error) return;
    std::string parameters;
    for (const auto& [key, value] : error->Parameters) parameters += (parameters.empty() ? "" : ", ") + key + ": " + value;
    Console::Info(Tag() + " Type: " + ToString(error->EventType) + " {" + parameters + "}", ConsoleChannelType::Integration);
    // The same event object is passed on to the manager's bus without being turned into a record,
    // so listeners there receive the original error type and its parameters.
    Dispatch(e);
}

// Derives a CarClaim report from the claim. Number is the size of the profile's car list at this
// moment, or 0 without a profile.
void TrackingManager::OnClaimCarEventHandler(Events::Event& e) {
    auto* claim = dynamic_cast<ClaimCarEvent*>(&e);
    if (!claim) return;
    Console::Log(Tag() + " Event: " + ClaimCarEvent::ID, ConsoleChannelType::Integration);
    const int owned = GlobalData::UserProfile ? static_cast<int>(GlobalData::UserProfile->Cars.size()) : 0;
    // Missing car data or a missing model gives an empty text, so the claim is still reported.
    const std::string model = claim->CarData ? claim->CarData->Model.value_or("") : std::string();
    auto report = LogAppBasicEvent::WithOrderedArguments(
        LogAppEventType::CarClaim, {{"Number", owned}, {"CarModel", model}, {"Price", claim->Price}});
    // Goes to the global bus rather than straight to the adapters, so that
    // OnLogAppBasicEventHandler adds the name and the common parameters like for other basic
    // events.
    EventManager::DispatchEvent(report);
}

void TrackingManager::OnResChangedEventHandler(Events::Event& e) {
    auto* changed = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    // Only "xp" can raise the level, and LevelIndex needs the configuration's level table.
    if (!changed || changed->ResourceId() != "xp" || !GlobalData::Configurations) return;
    const int current = LevelIndex(changed->Current());
    // Changes within a level and losses of experience end here. A jump from level index 3 to 5
    // sends one report with Number 5, not one for each level passed.
    if (LevelIndex(changed->Previous()) >= current) return;
    Console::Log(Tag() + " Event: " + ProfileResourcesChangedEvent::ID, ConsoleChannelType::Integration);
    auto report = LogAppBasicEvent::WithOrderedArguments(LogAppEventType::LevelUp, {{"Number", current}});
    EventManager::DispatchEvent(report);
}
