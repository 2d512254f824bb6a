/** @file preferences_debug_controller.cpp The debug panel: the password gate and the testers' actions. */
#include "debug/preferences_debug_controller.h"

#include <charconv>
#include <cstdio>

#include "config/configurations.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/hash_md5.h"
#include "debug/preferences_debug_context.h"
#include "debug/show_full_log_controller.h"
#include "debug/text_option_data.h"
#include "debug_build_settings.h"
#include "economy/ads_alert_controller.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/data_binding.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "profile/series_utils_records.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "race/nickname_generator.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "services/notification_manager.h"
#include "services/tarvo_notification_manager.h"
#include "state/application_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

namespace {

// Runs a debug panel behind a password. A password with the right digest sets GlobalData::IsDebug,
// and the handlers for the testers' actions return early while that flag is off. Most of the work
// is done on shared objects in place: the profile, the user, the settings and the application
// manager, with a "SAVE_GAME" event where the change is to be kept. Texts reach the view through
// the context that Awake finds or creates. Loading and saving over the network run as routines
// that wait for a task and then act on its result.
constexpr const char* kDebugModeChanged = "DEBUG_MODE_CHANGED";

// Only raises the event, so a handler has to finish its changes before calling this, or a listener
// that saves at once would miss them.
void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

// Can be null, so each handler tests the pointer before it touches a field.
DataModel::ProfileData* Profile() { return GlobalData::Profile(); }

/// A whole number, or 0 when the text is not one.
int WholeOrZero(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with anything left over: "12" gives 12, while "12a", " 12" and a
    // number too large for int give 0. A leading minus is accepted.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// A decimal number with a point, or 0 when the text is not one.
float DecimalOrZero(const std::string& text) {
    float value = 0;
    // from_chars ignores the locale, so "0.5" gives 0.5 everywhere and "0,5" stops at the comma
    // and gives 0.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string Decimal(float value) {
    char text[32];
    // %g keeps up to six significant digits and drops trailing zeros, so 1.50 is shown as "1.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void SetField(const engine::Handle<engine::ui::InputField>& field, const std::string& text) {
    if (auto* input = field.Get()) input->SetText(text);
}

std::string FieldText(const engine::Handle<engine::ui::InputField>& field) {
    auto* input = field.Get();
    // A missing field reads the same as an empty one, which the two parsers above turn into 0.
    return input ? input->text() : std::string();
}

}  // namespace

// The digest is a macro fixed at build time, so another password needs a rebuild.
std::string PreferencesDebugController::ExpectedPasswordDigest() { return NIGHTLANE_DEBUG_PASSWORD_MD5; }

std::string PreferencesDebugController::FormatClock(const DateTime& time) {
    const auto p = time.ToParts();
    char text[32];
    // Ten characters of date, two spaces and eight of time make 20, so 32 bytes leave room for the
    // terminator.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d:%02d", p.month, p.day, p.year, p.hour, p.minute, p.second);
    return text;
}

void PreferencesDebugController::Awake() {
    // The object's own view model is preferred, because that is the one its view is bound to.
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<PreferencesDebugContext>();
    // With no view model to share, a private one gives the handlers something to write to.
    if (!context) context = std::make_shared<PreferencesDebugContext>();
    if (auto* dropdown = resourcesDropdown.Get()) {
        // Options already in the dropdown go first, so the list holds just the configured
        // resources.
        dropdown->ClearOptions();
        if (const auto& config = GlobalData::Configurations)
            for (const auto& resource : config->Resources) TextOptionDataUtils::Add(*dropdown, resource.id, resource.id);
        // Selects the first resource without raising the dropdown's change callbacks.
        dropdown->SetValueWithoutNotify(0);
    }
    SetField(amountField, "1");
    // The fields start from the current settings because OnSaveJoysticks writes all three back: a
    // field left empty would be stored as 0.
    if (const auto& settings = GlobalData::GameSettings) {
        SetField(accelerometerSensitivityField, Decimal(settings->AccelerometerInputSensivity));
        SetField(joystickSensitivityField, Decimal(settings->JoystickInputSensivity));
        SetField(accelerometerNullZoneField, Decimal(settings->AccelerometerInputUNullZone));
    }
    // These two write to the context, so they have to come after it is set.
    ShowMatchmakingText();
    ShowAdsText();
}

void PreferencesDebugController::OnEnable() {
    // Refreshes the clock and version once a second while the panel is enabled; OnDisable stops
    // the same call, so enabling again does not add a second timer.
    Extensions::InvokeRepeating(*this, &PreferencesDebugController::UpdateCurrentTime, 0, 1);
}

void PreferencesDebugController::OnDisable() {
    Extensions::CancelInvoke(*this, &PreferencesDebugController::UpdateCurrentTime);
}

void PreferencesDebugController::UpdateCurrentTime() {
    if (!context) return;
    context->Version = "v" + engine::Engine::Current().device().applicationVersion;
    context->CurrentTime = FormatClock(GameDateTime::NowTimeZone());
}

// The flag is read afresh on each call, so turning the debug mode off takes effect with the next
// press.
bool PreferencesDebugController::Allowed() const { return GlobalData::IsDebug; }

void PreferencesDebugController::OnEnterPasswordBtnHandler(const std::string& password) {
    // A wrong password ends here with no message and no change. The digests are compared as text,
    // so both need the same letter case.
    if (HashMD5::Md5Sum(password) != ExpectedPasswordDigest()) return;
    // The flag is set before the two events, so their listeners already see the new mode.
    GlobalData::IsDebug = true;
    Save();
    EventManager::DispatchEvent(kDebugModeChanged);
    if (context) context->IsDebug = GlobalData::IsDebug;
}

void PreferencesDebugController::OnDisableDebugBtnHandler() {
    // Saves and announces only a real change; pressing this with the mode already off raises no
    // event.
    if (GlobalData::IsDebug) {
        GlobalData::IsDebug = false;
        Save();
        EventManager::DispatchEvent(kDebugModeChanged);
    }
    // Done in both cases, so the view agrees with the flag even if the flag was changed elsewhere.
    if (context) context->IsDebug = GlobalData::IsDebug;
}

void PreferencesDebugController::OnEnableDisableLoggerBtnHandler() {
    // Works outside the debug mode too, and raises neither the save event nor the mode event.
    GlobalData::IsDebugLog = !GlobalData::IsDebugLog.load();
    if (context) context->IsLogger = GlobalData::IsDebugLog.load();
}

void PreferencesDebugController::OnShowFullLogBtnHandler() {
    // The controller's existence is tested before Instance() is called; the dialog itself may also
    // be missing, hence the check on the next line.
    if (!Allowed() || !UiController::IsInstantiated()) return;
    if (auto* viewer = UiController::Instance()->ShowDialog<ShowFullLogController>(DialogNameConstants::SHOW_FULL_LOG))
        viewer->Initialize();
}

void PreferencesDebugController::OnCleanAllCacheDataBtnHandler() {
    if (!Allowed()) return;
    GlobalData::ClearAllCarCacheData();
    CacheManager::Clear();
}

std::pair<std::string, int> PreferencesDebugController::ResourceAndAmount() const {
    // Stays empty when there is no dropdown or nothing is selected, which both callers take as
    // nothing to do.
    std::string id;
    if (auto* dropdown = resourcesDropdown.Get())
        if (const auto* value = TextOptionDataUtils::SelectedValue<std::string>(*dropdown)) id = *value;
    return {id, WholeOrZero(FieldText(amountField))};
}

void PreferencesDebugController::OnAddResBtnHandler() {
    auto& user = GlobalData::UserProfile;
    if (!Allowed() || !user) return;
    const auto [id, amount] = ResourceAndAmount();
    if (id.empty()) return;
    Console::Log("<color=#dddddd>Added resource: <color=#DAA520><b>\"" + id +
                     "\"</b></color> in the amount of <color=#DAA520><b>" + std::to_string(amount) + "</b></color></color>",
                 ConsoleChannelType::Resources);
    // An amount field that is not a whole number arrives here as 0, after the log line has already
    // shown that same 0.
    UserProfileExtensions::AddResource(*user, id, amount, "na", "na");
    Save();
}

void PreferencesDebugController::OnRemoveResBtnHandler() {
    auto& user = GlobalData::UserProfile;
    // The same conditions as for adding: the debug mode, a loaded user and a selected resource.
    if (!Allowed() || !user) return;
    const auto [id, amount] = ResourceAndAmount();
    if (id.empty()) return;
    UserProfileExtensions::RemoveResource(*user, id, amount, "na", "na");
    Save();
}

void PreferencesDebugController::OnGenerateErrorBtnHandler() {
    if (!Allowed()) return;
    engine::Log::Exception("Debug ERROR! Now will be caused by errors");
}

void PreferencesDebugController::OnRateMeBtnHandler() {
    if (!Allowed() || !GlobalData::UserProfile) return;
    // Sets the flag and asks for the dialog at once through the event.
    // OnSetupNeedShowRateUsBtnHandler sets the same flag but only saves it.
    GlobalData::UserProfile->needShowRateUsDialog = true;
    EventManager::DispatchEvent("RATE_US");
}

void PreferencesDebugController::OnSetupNeedShowRateUsBtnHandler() {
    if (!Allowed() || !GlobalData::UserProfile) return;
    GlobalData::UserProfile->needShowRateUsDialog = true;
    Save();
}

void PreferencesDebugController::OnResetDontShowRateUsFlagBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    // This flag lives in the profile, apart from needShowRateUsDialog, which belongs to the user
    // object; resetting one leaves the other as it was.
    profile->dontShowRateUsDialogs = false;
    Save();
}

void PreferencesDebugController::OnResetLastAttemptShowRateUsDateBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    // The earliest date there is, so any waiting time counted from it has long run out.
    profile->LastAttemptShowRateUsDate = DateTime::MinValue();
    Save();
}

void PreferencesDebugController::OnRestartTimeTasks() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    for (auto& task : profile->TimeTasks) {
        task.Cars.clear();
        task.IsConsumed = false;
        // A task whose config is not found keeps its old requirement and reward, but is still
        // emptied, reopened and given a new time.
        if (const auto* config = DataModelUtils::GetConfig(task)) {
            task.RequiredCog = ConfigurationsExtensions::GetComplexity(*config);
            task.Reward = ConfigurationsExtensions::GetReward(*config);
        }
        // One timestamp per task, taken as it is reset, so its time starts again from now.
        task.Updated = GameDateTime::UtcNow();
    }
    Save();
}

void PreferencesDebugController::OnResetFreeMarketItemTimer() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    profile->freeMarketItemTimer = DateTime::MinValue();
    Save();
}

void PreferencesDebugController::OnResetAdsQuestCounterBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    profile->AdsQuestCounter = 0;
    Save();
}

void PreferencesDebugController::OnResetAdsReplacedCrateMissionCounterBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    profile->AdsReplacedCrateMissionCounter = 0;
    Save();
}

void PreferencesDebugController::OnResetAdsDoubleRewardLeaguePointCounterBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    profile->AdsDoubleRewardLeaguePointCounter = 0;
    Save();
}

void PreferencesDebugController::OnResetRaceLeagueCupsToDefaultValueBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    profile->raceLeagueCupsValue = -1;
    Save();
}

void PreferencesDebugController::OnRemoveRaceLeagueCupsBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    // Each press takes 15 from the value, so 40 goes to 25 and then to 10.
    profile->raceLeagueCupsValue -= 15;
    Save();
}

void PreferencesDebugController::OnRemoveRaceLeagueCupsRefreshTimeBtnHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    // Moves the stored time four hours back, as if that much more had passed: 10:00 becomes 06:00.
    profile->raceLeagueCupsLastRefreshTime =
        (profile->raceLeagueCupsLastRefreshTime - TimeSpan::FromHours(4)).ToUniversalTime();
    Save();
}

void PreferencesDebugController::ShowAdsText() {
    const auto* profile = Profile();
    // The text is worked out from the purchase count, so whatever changes the count has to call
    // this again. Without a profile it reads "SwitchAds OFF".
    if (context) context->AdsText = profile && profile->PurchasesAmount > 0 ? "SwitchAds ON" : "SwitchAds OFF";
}

void PreferencesDebugController::ShowMatchmakingText() {
    const auto* manager = ApplicationManager::InstanceIfAny();
    // Without a manager the text falls back to "offline".
    if (context) context->MatchmakingText = manager && manager->isOnlineMatchmaking ? "online" : "offline";
}

void PreferencesDebugController::OnSwitchOnOffAds() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    // Flips between none and one, not back to the earlier count: 3 goes to 0, and the next press
    // gives 1.
    profile->PurchasesAmount = profile->PurchasesAmount < 1 ? 1 : 0;
    Save();
    ShowAdsText();
}

void PreferencesDebugController::OnRemovePurchasesCountHandler() {
    auto* profile = Profile();
    if (!Allowed() || !profile) return;
    profile->PurchasesAmount = 0;
    profile->Bank.SpecialOffers.clear();
    // The count is now 0, so the text is brought into line.
    ShowAdsText();
}

void PreferencesDebugController::OnRefreshEventLuckyChips() {
    auto* profile = Profile();
    auto& user = GlobalData::UserProfile;
    // Both objects are tested before either is changed, so the progress is never cleared without
    // the chip being added.
    if (!Allowed() || !profile || !user) return;
    profile->EventLuckyChipsProgress.clear();
    UserProfileExtensions::AddResource(*user, "lucky_chip", 1, "na", "na");
    Save();
}

void PreferencesDebugController::OnRegenerateSeriesBtnHandler() {
    if (!Allowed()) return;
    SeriesUtils::ResetAll();
}

void PreferencesDebugController::ShowAdsAlert(bool rewarded) {
    if (!Allowed() || !UiController::IsInstantiated()) return;
    // The flag picks the kind of ad for the two buttons below, and both use the test placement. A
    // null dialog is passed over.
    if (auto* alert = UiController::Instance()->ShowDialog<AdsAlertController>(DialogNameConstants::ALERT_ADS))
        alert->Initialize(rewarded ? AdsTypes::RewardedVideo : AdsTypes::Interstitial, AdsPlacementTypes::Test);
}

void PreferencesDebugController::OnShowInterstitialsAdBtnHandler() { ShowAdsAlert(false); }
void PreferencesDebugController::OnShowRewardVideoAdBtnHandler() { ShowAdsAlert(true); }

namespace Notifications = Quillmere::Tarvo::Notifications;

namespace {

// The tester's sight of a notification this machine cannot show.
void LogScheduled(int id, const std::string& title) {
    // The five seconds are fixed text here, so a changed delay in a sender needs the same change
    // in this line.
    Console::Log("(PreferencesDebugController) Notification " + std::to_string(id) + " \"" + title + "\" in 5 s",
                 ConsoleChannelType::Notifications);
}

}  // namespace

void PreferencesDebugController::OnSendCustomNotification() {
    if (!Allowed()) return;
    Notifications::NotificationParams params;
    params.Id = Notifications::NotificationManager::RandomId();
    params.Delay = TimeSpan::FromSeconds(5);
    params.Title = "Custom notification";
    params.Message = "Message\nСообщение...";
    params.Ticker = "Ticker";
    params.SmallIcon = Notifications::NotificationIcon::Bell;
    params.SmallIconColor = {0, 0.5f, 0, 1};
    params.LargeIcon = "app_icon";
    // The title was set above, so reading it through the optional is valid. The id logged is the
    // one the send call returns.
    LogScheduled(Notifications::NotificationManager::SendCustom(params), *params.Title);
}

void PreferencesDebugController::OnSendSimpleNotification() {
    if (!Allowed()) return;
    // The returned id is kept for the log line, so a tester can tell repeated notifications apart.
    const int id = Notifications::NotificationManager::Send(TimeSpan::FromSeconds(5), "Simple notification",
                                                            "Customize icon and color\nСообщение...", {1, 0.3f, 0.15f, 1},
                                                            Notifications::NotificationIcon::Bell);
    LogScheduled(id, "Simple notification");
}

void PreferencesDebugController::OnSendWithAppIconNotification() {
    if (!Allowed()) return;
    const int id = Notifications::NotificationManager::SendWithAppIcon(
        TimeSpan::FromSeconds(5), "New Notification", "Это сообщение создано после очистка всех остальных",
        {0.5f, 0.5f, 0.5f, 1}, Notifications::NotificationIcon::Message);
    LogScheduled(id, "New Notification");
}

void PreferencesDebugController::OnClearAllNotifications() {
    if (!Allowed()) return;
    // Find may give null, and then there is nothing to cancel.
    if (TarvoNotificationManager* manager = TarvoNotificationManager::Find()) manager->CancelAll();
}

void PreferencesDebugController::OnOpenDateTimeSettingsBtnHandler() {
    if (!Allowed()) return;
    // Only logs the name of the settings screen; nothing is opened. The Wi-Fi handler does the
    // same.
    Console::Error("[PreferencesDebugController] android.settings.DATE_SETTINGS: no system settings screen on this machine");
}

void PreferencesDebugController::OnOpenWiFiSettingsBtnHandler() {
    if (!Allowed()) return;
    Console::Error("[PreferencesDebugController] android.settings.WIFI_SETTINGS: no system settings screen on this machine");
}

void PreferencesDebugController::OnClickVibrate() {
    if (!Allowed()) return;
    Console::Info("[PreferencesDebugController] This machine cannot vibrate");
}

void PreferencesDebugController::OnGenerateNickname() {
    if (!Allowed()) return;
    // Three names in one line give a quick sample of the generator's output.
    Console::Info(NicknameGenerator::GenerateNickname() + " " + NicknameGenerator::GenerateNickname() + " " +
                  NicknameGenerator::GenerateNickname());
}

void PreferencesDebugController::OnBenchmarkClick() {
    if (!Allowed() || !UiController::IsInstantiated()) return;
    UiController::Instance()->ShowScreen(ScreenType::Benchmark, {}, true);
}

void PreferencesDebugController::OnStoreClick() {
    if (Allowed()) GameSocialAccountUtils::OpenGameStorePage();
}

void PreferencesDebugController::OnIntegrationTestEventSend() {
    if (!Allowed()) return;
    auto event = LogAppBasicEvent::WithOrderedArguments(LogAppEventType::TestEvent,
                                                        {{"TestKey1", "TestValue1"}, {"TestKey2", "TestValue2"}});
    EventManager::DispatchEvent(event);
}

void PreferencesDebugController::OnChangeMatchmaking() {
    auto* manager = ApplicationManager::InstanceIfAny();
    if (!Allowed() || !manager) return;
    // The switch is held by the manager, and the text is read back from there, so the refresh has
    // to follow the flip.
    manager->isOnlineMatchmaking = !manager->isOnlineMatchmaking;
    ShowMatchmakingText();
}

void PreferencesDebugController::OnSaveJoysticks() {
    const auto& settings = GlobalData::GameSettings;
    if (!Allowed() || !settings) return;
    // All three values are replaced together. Text that is not a number with a decimal point is
    // stored as 0, not skipped.
    settings->AccelerometerInputSensivity = DecimalOrZero(FieldText(accelerometerSensitivityField));
    settings->JoystickInputSensivity = DecimalOrZero(FieldText(joystickSensitivityField));
    settings->AccelerometerInputUNullZone = DecimalOrZero(FieldText(accelerometerNullZoneField));
    // The settings have their own save call, apart from the event that Save raises.
    GlobalData::SaveSettings();
    Save();
}

void PreferencesDebugController::OnLoadProfileFromServer() {
    if (!Allowed()) return;
    const std::string uid = FieldText(uidField);
    // An empty id, or a missing field, starts no request.
    if (uid.empty()) return;
    StartRoutine(LoadProfileFromServer(uid));
}

// The id is taken by value so that it lives in the routine's own frame; a reference to the
// caller's local string would dangle once the handler returned. The steps run in a strict order:
// fetch, sign out, write the new save, clear the old files, reload.
engine::Routine PreferencesDebugController::LoadProfileFromServer(std::string uid) {
    auto task = NetworkUtils::LoadFromServer(uid);
    // The result may be read only after this wait. A null task skips it and is reported as an
    // error below.
    if (task) co_yield task->Wait();
    if (!task || !task->Result().ok) {
        Console::Log("[OnLoadSave] error loading save from server ", ConsoleChannelType::Default);
        co_return;
    }
    const auto loaded = task->Result().profile;
    // The request can succeed without a profile, and then the local save is left alone.
    if (!loaded) co_return;
    // Signed in, the reload would take the account's own save in place of this one.
    GameSocialAccountUtils::LogOut();
    // The new profile is written before the old files go, so a failed write loses nothing.
    if (auto error = UserProfileExtensions::SaveProfile(loaded)) {
        Console::Error("[PreferencesDebugController] The loaded save could not be written: " + *error);
        // Stops before the clearing, with the old account's files still in place, though the
        // sign-out has already happened.
        co_return;
    }
    // Everything else of the old account goes.
    const auto kept = GlobalData::keptOnClear;
    // The clearing spares the listed paths, so the profile just written and its backup have to be
    // on the list first.
    GlobalData::keptOnClear.push_back(GlobalSettings::PATH_SAVE_PROFILE);
    GlobalData::keptOnClear.push_back(GlobalSettings::PATH_SAVE_PROFILE_BACKUP);
    GlobalData::ClearSaveFolder();
    // The list is global, so the two extra paths are taken off again; otherwise later clearings
    // would spare the profile as well.
    GlobalData::keptOnClear = kept;
    // Written after the clearing, so the current settings are on disk again even if their file was
    // removed.
    GlobalData::SaveSettings();
    CacheManager::Clear();
    // Comes last, because it should find the new save with the old files and cache already gone.
    if (auto* manager = ApplicationManager::InstanceIfAny()) manager->LoadGame();
}

void PreferencesDebugController::OnSaveUserProfileToServer() {
    if (!Allowed()) return;
    // The handler returns while the upload is still going on; the outcome shows up only in the
    // console.
    StartRoutine(SaveUserProfileToServer());
}

engine::Routine PreferencesDebugController::SaveUserProfileToServer() {
    auto task = NetworkUtils::SaveToServer();
    if (task) co_yield task->Wait();
    // No task and a failed upload both end in the same warning.
    if (task && task->Result())
        Console::Info("(PreferencesDebugController) Save complete!", ConsoleChannelType::Default);
    else
        Console::Warning("(PreferencesDebugController) Save error!", ConsoleChannelType::Default);
}
