/** @file application_manager_load.cpp The game load, online and offline, the restore after the background, and the timer checks. */
#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/application_manager.h"
#include "app/game_settings.h"
#include "app/global_data.h"
#include "app/global_settings.h"
#include "app/load_seams.h"
#include "app/localization_manager.h"
#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/text_parse.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/do_in_background.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/file_utils.h"
#include "profile/base64.h"
#include "profile/game_date_time.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_manager.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "services/tarvo_notification_manager.h"
#include "tutorial/tutorial_extensions.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/error_dialog_controller.h"
#include "ui/loading_progress_bar_controller.h"
#include "ui/loading_progress_event.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// The version travels inside the configuration, in Constants_dic, so a stored, a downloaded and an
// offline configuration are measured in the same way.
constexpr const char* kConfigVersionKey = "configurationVersion";

// Listeners to the event move the bar. The online load reports 15, 30, 60, 80 and 100, and a
// retried pass reports its middle steps again, so a listener must accept a value lower than the
// last one.
void Progress(int percent) {
    LoadingProgressEvent progress(percent);
    EventManager::DispatchEvent(progress);
}

// Without a network manager the answer is true, so a profile read before or without networking
// uses its release id.
bool IsRelease() {
    auto* network = NetworkManager::IsInstantiated() ? NetworkManager::Instance() : nullptr;
    return !network || network->isRelease;
}

// The profile holds one id for release and one for debug servers, and the current mode picks
// between them. An empty string stands for a missing profile, missing data or an id not yet given;
// callers test for emptiness to tell an unbound save from a bound one.
std::string NetworkUid(const std::shared_ptr<UserData>& profile) {
    if (!profile || !profile->UserProfileData) return {};
    const auto& id = IsRelease() ? profile->UserProfileData->IdRelease : profile->UserProfileData->IdDebug;
    return id.value_or(std::string());
}

// Picks the field by the same test as NetworkUid, so an id written here is the one read back while
// the mode stays the same. A profile without data is left as it is.
void SetNetworkUid(UserData& profile, const std::string& uid) {
    if (!profile.UserProfileData) return;
    (IsRelease() ? profile.UserProfileData->IdRelease : profile.UserProfileData->IdDebug) = uid;
}

// The result is the suffix of the per-version server parameters: an api version of "3" makes the
// load look for "config_key_3", "config_version_3" and "config_3".
std::string ApiVersion() {
    auto* network = NetworkManager::IsInstantiated() ? NetworkManager::Instance() : nullptr;
    return network ? network->apiVersion : NetworkManager::kDefaultApiVersion;
}

// A missing parameter is a fault the load does not handle: it ends as an unhandled error.
const std::string& Param(const ResponseGetParameters& answer, const std::string& key) {
    // The reference points into the answer itself, so the request that owns the answer has to stay
    // alive while the text is in use.
    auto it = answer.params.find(key);
    if (it == answer.params.end()) throw std::runtime_error("the server sent no parameter \"" + key + "\"");
    return it->second;
}

// Throws instead of falling back to a number: a made-up version would steer the update checks
// wrongly. The text goes into the message, so the log shows what was received.
int ParseInt(const std::string& text, const std::string& what) {
    if (auto n = ConfigText::ParseInt(text)) return *n;
    throw std::runtime_error(what + " is not an integer: \"" + text + "\"");
}

// Read from the configuration itself: the worker must not touch the global one.
int ConfigVersionOf(const Configurations& config) {
    // A missing entry and one that is not an integer both give 1: "12" gives 12, while "abc" gives
    // 1. With any higher server version such a configuration is then downloaded anew rather than
    // refused.
    auto it = config.Constants_dic.find(kConfigVersionKey);
    if (it == config.Constants_dic.end()) return 1;
    return ConfigText::ParseInt(it->second).value_or(1);
}

// Turns the text through three steps: Base64 to bytes, bytes to a document with the key, document
// to a configuration. The first two throw on failure, so a caller gets no half-read result.
// ReadStoredConfig catches this and reports no configuration; the download path lets it end the
// load routine.
std::shared_ptr<Configurations> DecipherConfig(const std::string& base64, const std::string& key) {
    const auto bytes = Base64::Decode(base64);
    if (!bytes || bytes->empty()) throw std::runtime_error("the configuration is not Base64 text");
    std::string error;
    const auto document = SecurityUtils::Decrypt(*bytes, key, &error);
    if (!document) throw std::runtime_error("the configuration cannot be deciphered: " + error);
    return Configurations::Load(*document);
}

// A listing for the engine's debug log; its faults are its own.
void LogOffers(const Configurations& config) {
    // A failure while listing is swallowed because the configuration is already accepted at this
    // point, and a log line must not cost the player a download.
    try {
        for (const auto& offer : config.Offers) {
            std::string line = "offer " + offer.title + " rarity " + offer.carRarity + " price " + offer.price + ":";
            for (const auto& prize : offer.prize) line += " " + prize;
            engine::Log::Info(line);
        }
    } catch (const std::exception&) {
    }
}

// Carries the worker's result to the main loop. A null config means that nothing usable was
// stored, and version has a meaning only when config is set.
struct StoredConfig {
    std::shared_ptr<Configurations> config;
    int version = 0;
};

// Background worker: reads and deciphers "config"; touches no scene object and no global state.
void ReadStoredConfig(const std::string& key, StoredConfig& out) {
    try {
        // A file that cannot be read becomes empty text, which DecipherConfig refuses, so a first
        // start and a damaged file end the same way: no configuration, and a download follows.
        const auto text = engine::ReadFile(GlobalSettings::PATH_CONFIG_LOADED);
        auto config = DecipherConfig(text.value_or(std::string()), key);
        out.version = ConfigVersionOf(*config);
        out.config = std::move(config);
    } catch (const std::exception&) {
        // An exception must not leave the worker. The reset makes the null config the one sign of
        // failure that the main loop has to test.
        out.config.reset();
        return;
    }
    LogOffers(*out.config);
}

// Gives UTC text of 16 characters: eight digits, "T", six digits, "Z". It has no colons or spaces,
// so it can be part of a file name. Two calls within one second give the same stamp.
std::string DateStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(DateTime::UtcNow().ToTimePoint());
    std::tm utc{};
    // gmtime_r fills the local structure, whereas gmtime would share one static result between
    // threads.
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// The controller and the screen it shows are stopped by separate calls, since each runs routines
// of its own. The loads do this before closing screens, so that no screen routine goes on during
// the unloading.
void StopUiRoutines() {
    if (!UiController::IsInstantiated()) return;
    auto* ui = UiController::Instance();
    ui->StopAllRoutines();
    if (auto* screen = ui->GetCurrentScreen()) screen->StopAllRoutines();
}

void CloseScreens() {
    if (UiController::IsInstantiated()) UiController::Instance()->CloseAllScreens();
}

bool SignedIn() { return GameSocialAccountUtils::IsAuthenticated(); }

void DispatchInitEvent(UserData& profile) {
    auto* settings = GlobalData::GameSettings.get();
    // The flag has three states, and the event keeps them apart: "True", "False", and "NULL" when
    // the profile holds no value.
    const auto& iap = profile.UserProfileData->IsIAPOffers;
    LogAppBasicEvent init(LogAppEventType::Init, 0.f, {},
                          {{"soft_currency", UserProfileExtensions::GetResource(profile, "silver")},
                           {"hard_currency", UserProfileExtensions::GetResource(profile, "gold")},
                           {"tournament_points", UserProfileExtensions::GetResource(profile, "tournament_points")},
                           {"Control", settings ? ToString(settings->InputMode) : ""},
                           {"GfxPreset", settings ? ToString(settings->GraphicsQuality) : ""},
                           {"IsIAPOffers", iap ? (*iap ? "True" : "False") : "NULL"},
                           {"lottery_chips", UserProfileExtensions::GetResource(profile, "lucky_chip")}});
    EventManager::DispatchEvent(init);
}

}  // namespace

// --- shared steps -------------------------------------------------------------------------------

engine::Routine ApplicationManager::ShowErrorAndWait(const char* dialogName) {
    // Stays null when there is no UI or the dialog cannot be shown, which the wait below has to
    // allow for.
    DialogController* dialog = nullptr;
    if (UiController::IsInstantiated()) {
        auto* ui = UiController::Instance();
        dialog = ui->ShowDialog<DialogController>(dialogName, ui->AlwaysOverlayParent(), "");
    }
    if (dialog) {
        co_yield dialog->Wait();
    } else {
        // Without a dialog the routine still gives up one frame. The retry loops call this between
        // attempts, and without the pause they could spin inside a single frame and freeze the
        // game.
        co_yield nullptr;
    }
}

void ApplicationManager::ClearSaveFolderKeepingProfile() {
    // The profiles go aside first, so no clearing ever loses the only copy of a player's game.
    const std::string stamp = DateStamp();
    // The main file and its backup get the same stamp, so the two files of one game can be matched
    // later. The existence test skips a path with nothing to keep, so a fresh install logs no
    // error.
    for (const std::string& path : {GlobalSettings::PATH_SAVE_PROFILE, GlobalSettings::PATH_SAVE_PROFILE_BACKUP}) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        const std::string aside = path + "." + stamp + GlobalData::kReplacedSuffix;
        std::filesystem::rename(path, aside, ec);
        if (ec) Console::Error("(ApplicationManager) " + path + " cannot be kept aside: " + ec.message());
    }
    // The stored configuration belongs to no player: it outlives the clearing, as the settings do.
    const auto config = engine::ReadFile(GlobalSettings::PATH_CONFIG_LOADED);
    // The order matters: the configuration is read into memory before the folder is emptied and
    // written back after it. SaveSettings likewise writes the settings held in memory, as their
    // file may have gone with the folder.
    GlobalData::ClearSaveFolder();
    GlobalData::SaveSettings();
    if (config && !engine::WriteFileAtomic(GlobalSettings::PATH_CONFIG_LOADED, *config))
        Console::Warning("(ApplicationManager) the configuration cannot be stored again in " +
                         GlobalSettings::PATH_CONFIG_LOADED);
}

// Clears the old save, then builds the new profile in memory. Nothing is written here: both loads
// pass the result to SaveProfileRoutine. The configuration has to be published in GlobalData
// first, otherwise the profile starts without the default resources.
std::shared_ptr<UserData> ApplicationManager::CreateNewProfile() {
    ClearSaveFolderKeepingProfile();
    auto profile = std::make_shared<UserData>();
    profile->UserProfileData->LastGameClientVersion = clientVersion;
    if (GlobalData::Configurations)
        for (const auto& row : GlobalData::Configurations->ResourcesDefault)
            UserProfileExtensions::AddResource(*profile, row.id, row.amount, "new_game", "na");
    LoadSeams::ValidateQuests(*profile, 99);
    return profile;
}

// Shown in place of the map when the profile has no cars. The screen receives a single string made
// of the car's id and ":free", so an id of "car_a" arrives as "car_a:free".
void ApplicationManager::ClaimFirstCar() {
    if (!UiController::IsInstantiated() || !GlobalData::Configurations) return;
    const CarConfig* first = ConfigurationsExtensions::GetFirstCarConfig(GlobalData::Configurations->Cars);
    const std::string data = (first ? first->id : std::string()) + ":free";
    UiController::Instance()->ShowScreen(ScreenType::CarClaim, std::any(data), false);
}

// Each run returns the delay to the next one and schedules itself again: a result of 30 means
// another check after 30 game seconds. The chain ends when there is no profile, and then
// UpdateRestoreTimers has to start it again.
void ApplicationManager::CheckToRestoreFuel() {
    // The local shared pointer keeps this profile alive during the check, even if GlobalData gets
    // another one meanwhile.
    auto profile = GlobalData::UserProfile;
    if (!profile) return;
    const float seconds = LoadSeams::CheckRestoreFuel(*profile);
    Invoke([this] { CheckToRestoreFuel(); }, seconds);
}

// Renews itself like the fuel check. The profile is not handed over; it is tested just to end the
// chain when none is loaded.
void ApplicationManager::ChechToUpdatePromoCar() {
    if (!GlobalData::UserProfile) return;
    const float seconds = LoadSeams::ChechUpdatePromoCar();
    Invoke([this] { ChechToUpdatePromoCar(); }, seconds);
}

// Starts both self-renewing checks. GlobalData::UserProfile must be set before the call, because
// each check returns without scheduling anything when it is null.
void ApplicationManager::UpdateRestoreTimers() {
    CheckToRestoreFuel();
    ChechToUpdatePromoCar();
}

// --- offline ------------------------------------------------------------------------------------

engine::Routine ApplicationManager::LoadGameRoutineOffline() {
    // The splash is skipped if it is already up, so it does not play in a second time. The screens
    // are then closed and the scenes unloaded behind it.
    auto* splash = SplashScreenController::IsInstantiated() ? SplashScreenController::Instance() : nullptr;
    if (splash && !splash->IsActive()) co_yield splash->ShowByType(SplashScreenType::GAME_LOAD, true);
    LoadSeams::ClearCarContexts();
    StopUiRoutines();
    CloseScreens();
    co_yield UiController::UnloadScenes();
    Progress(100);

    // Both tests are needed for what follows, which reads the configuration without checking it
    // again. With no server to download from there is nothing to retry, so the player sees the
    // dialog and the game quits.
    if (!GlobalData::LoadConfigurations(true, true) || !GlobalData::Configurations) {
        LogAppBasicEvent report(LogAppEventType::Error, std::nullopt,
                                {{"Message", "error_parsing_data"}, {"TechInfo", "config"}});
        EventManager::DispatchEvent(report);
        if (UiController::IsInstantiated()) {
            auto* dialog = UiController::Instance()->ShowErrorDialog(LocalizationManager::Get("error_parsing_data", {"config"}));
            if (dialog) co_yield dialog->Wait();
        }
        QuitApplication();
        co_return;
    }
    configVersion = ConfigVersionOf(*GlobalData::Configurations);

    std::shared_ptr<UserData> profile;
    // The routine hands its result back through the reference, so profile can be read only after
    // the wait. Still null then means that there is no usable save, and a new game is begun.
    co_yield GlobalData::LoadProfileRoutine(profile);
    if (!profile) {
        profile = CreateNewProfile();
        LogAppBasicEvent report(LogAppEventType::NewSave);
        EventManager::DispatchEvent(report);
    }
    // Published before the timers and screens start, since CheckToRestoreFuel and
    // ChechToUpdatePromoCar take the profile from GlobalData.
    GlobalData::UserProfile = profile;
    LoadSeams::UpdateSocialAccounts(*profile);
    co_yield LoadSeams::SaveProfileRoutine(profile);

    LoadSeams::StartScheduledUpdates();
    if (!profile->Cars.empty() && UiController::IsInstantiated()) {
        UiController::Instance()->ShowScreen(ScreenType::Map, {}, true);
    } else {
        ClaimFirstCar();
    }
    profile->prevLeagueIndex = LoadSeams::CurrentLeagueIndex();
    UpdateRestoreTimers();
    // Set last. Until then OnApplicationPause and OnApplicationQuit save nothing, so a half-loaded
    // game is not written over the stored one.
    isInitialized = true;
}

// --- online -------------------------------------------------------------------------------------

engine::Routine ApplicationManager::LoadGameRoutineOnline() {
    Console::Log("(ApplicationManager) LoadGameRoutineOnline", ConsoleChannelType::Default);
    StopUiRoutines();
    EventManager::DispatchEvent("APP_INITIALIZE_STARTED");
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::GAME_LOAD, true);
    LoadSeams::ClearCarContexts();
    CloseScreens();
    co_yield UiController::UnloadScenes();
    Progress(15);

    // Read once before the loop, so each attempt asks for parameters of the same api version.
    const std::string api = ApiVersion();
    std::shared_ptr<UserData> profile;
    std::string serverUid;
    // A network manager made in this frame reports its connection only from its first update.
    if (!NetworkUtils::IsConnected()) co_yield nullptr;
    // One pass is one whole attempt: requirements, configuration, profile, authentication and, if
    // needed, the server's save. A missing answer or a status other than 0 starts the pass again,
    // with the timeout dialog before it. Only a pass that gets through all steps reaches the
    // break.
    for (bool first = true;; first = false) {
        if (!first) co_yield ShowErrorAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT);
        if (!NetworkUtils::IsConnected()) {
            co_yield ShowErrorAndWait(DialogNameConstants::ERROR_INTERNET_DISABLED);
            first = true;  // the dialog was shown already
            continue;
        }
        auto requirements = NetworkUtils::LoadGameRequirements();
        co_yield requirements->Wait();
        const auto& game = requirements->Result();
        if (!game || game->status != 0) continue;
        // The game clock is set from the server's timestamp before anything else in the answer is
        // used, and again on each retry.
        GameDateTime::Initialize(game->timestamp);

        const int required = ParseInt(Param(*game, "game_version"), "game_version");
        // The required version itself is still accepted: with 106 required, a client at 105 is
        // sent to the store and 106 goes on.
        if (clientVersion < required) {
            Console::Log("[ApplicationManager] Client is outdated (" + std::to_string(clientVersion) + "), new version " +
                             std::to_string(required) + " ",
                         ConsoleChannelType::Network);
            co_yield ShowErrorAndWait(DialogNameConstants::ERROR_CLIENT_IS_OUTDATED);
            LoadSeams::OpenGameStorePage();
            QuitApplication();
            co_return;
        }

        Progress(30);
        const std::string key = Param(*game, "config_key_" + api);
        auto stored = std::make_shared<StoredConfig>();
        {
            // The lambda owns copies of the shared pointer and the key, so the worker's data stays
            // valid even if this routine is stopped during the wait. The routine reads stored only
            // after the wait.
            DoInBackground worker([stored, key] { ReadStoredConfig(key, *stored); });
            co_yield worker;
        }
        // Published here, on the main loop, once the worker is done with it.
        if (stored->config) {
            GlobalData::Configurations = stored->config;
            configVersion = stored->version;
        }
        const int serverVersion = ParseInt(Param(*game, "config_version_" + api), "config_version_" + api);
        // A download is needed when nothing usable is stored or the stored version is behind. With
        // 14 on the server, a stored 12 is replaced, while 14 or 15 is kept and the download is
        // skipped.
        if (!stored->config || configVersion < serverVersion) {
            auto download = NetworkUtils::LoadGameConfig();
            co_yield download->Wait();
            const auto& answer = download->Result();
            if (!answer || answer->status != 0) continue;
            const std::string& text = Param(*answer, "config_" + api);
            // Deciphering comes before the write, so text that cannot be read throws here and
            // leaves the stored file as it was.
            auto config = DecipherConfig(text, key);
            const int received = ConfigVersionOf(*config);
            if (received != serverVersion) {
                // Not written: a kept mismatch would stop every later start here.
                Console::Log("[ApplicationManager] Server config received version mismatch", ConsoleChannelType::Default);
                QuitApplication();
                co_return;
            }
            // The text is stored as it came, still enciphered and in Base64, because
            // ReadStoredConfig expects that form. A failed write is only a warning: the
            // configuration is used from memory and the next start downloads it again.
            if (!engine::WriteFileAtomic(GlobalSettings::PATH_CONFIG_LOADED, text))
                Console::Warning("(ApplicationManager) the configuration cannot be stored in " +
                                 GlobalSettings::PATH_CONFIG_LOADED);
            GlobalData::Configurations = std::move(config);
            configVersion = received;
        }

        Progress(60);
        co_yield GlobalData::LoadProfileRoutine(profile);
        const std::string localUid = NetworkUid(profile);
        Console::Log("(ApplicationManager) Local profile loaded " + std::string(profile ? "True" : "False") + ", uid " +
                         localUid,
                     ConsoleChannelType::Default);
        // The variable outlives the loop pass, so an id from an earlier, failed attempt is dropped
        // before authenticating again.
        serverUid.clear();

        // An empty id is sent as no id at all, so the server can tell a player without one from a
        // player with a known id.
        auto auth = NetworkUtils::Authenticate(localUid.empty() ? std::nullopt : std::optional<std::string>(localUid));
        co_yield auth->Wait();
        const auto& authAnswer = auth->Result();
        if (!authAnswer || authAnswer->status != 0) continue;
        serverUid = authAnswer->uid;

        // The server's save is asked for only when the player is signed in and the local save is
        // missing or carries another id. Signed in with local "A" and server "A", the local save
        // is kept without a request. Without a sign-in the local save is kept whatever its id.
        if (SignedIn() && !(profile && serverUid == localUid)) {
            Progress(80);
            auto save = NetworkUtils::LoadFromServer("");
            co_yield save->Wait();
            const auto& [ok, serverProfile] = save->Result();
            if (!ok) continue;  // also a save the server holds but that cannot be read: never drop the local one for it
            if (serverProfile) {
                Console::Log("[ApplicationManager] Save loaded from server");
                profile = serverProfile;
                // The cached car data was made for the profile being replaced, so it is cleared
                // together with it.
                GlobalData::ClearAllCarCacheData();
            } else if (!localUid.empty()) {
                // The server has no save, but the local one is bound to another id. Dropping the
                // pointer makes the code below begin a new game, and CreateNewProfile puts the old
                // files aside first. A local save with no id skips this branch and is bound to the
                // server's id instead.
                Console::Log("[ApplicationManager] Save not loaded from server, but local save does not belong to current uid");
                profile.reset();
            }
        }
        break;
    }

    Progress(80);
    if (!profile) {
        profile = CreateNewProfile();
        // These flags are set here rather than in CreateNewProfile, so the offline load does not
        // set them. The first leads to the NewSave event below, the second turns on the session
        // count.
        profile->isNewPlayer = true;
        profile->UserProfileData->IsNewMilestonePlayer = true;
    }
    // Done after the choice of profile, so a new, a local and a downloaded save all end up with
    // the id the server just gave.
    if (!serverUid.empty()) SetNetworkUid(*profile, serverUid);

    GlobalData::UserProfile = profile;
    auto& data = *profile->UserProfileData;
    // FixedStage works on an int, so the stage is converted, corrected and converted back. The
    // cast back has to follow the call to pick up the correction.
    int stage = static_cast<int>(data.TutorialProgress);
    TutorialExtensions::FixedStage(stage);
    data.TutorialProgress = static_cast<TutorialStage>(stage);
    // Counted before the events and the save below, so both carry the new number.
    // RestoreRoutineOnline adds to the same counter after a long enough pause.
    if (data.IsNewMilestonePlayer) ++data.SessionNum;

    EventManager::DispatchEvent("LogAppInitEvent");
    LoadSeams::SetAnalyticsUserData(true);
    DispatchInitEvent(*profile);
    Console::Info(std::string("IsNewPlayer: <b>") + (profile->isNewPlayer ? "True" : "False") + "</b>");
    if (profile->isNewPlayer) {
        LogAppBasicEvent report(LogAppEventType::NewSave);
        EventManager::DispatchEvent(report);
    }
    LoadSeams::UpdateSocialAccounts(*profile);

    Progress(100);
    // Waits for the write before the first screen opens, so the server id, the corrected stage and
    // a new profile are handed to storage before play begins.
    co_yield LoadSeams::SaveProfileRoutine(profile);
    LoadSeams::StartScheduledUpdates();
    LoadSeams::ResetInterstitialCounter();
    if (!profile->Cars.empty() && UiController::IsInstantiated()) {
        UiController::Instance()->ShowScreen(ScreenType::Map, {}, true);
    } else {
        ClaimFirstCar();
    }
    profile->prevLeagueIndex = LoadSeams::CurrentLeagueIndex();
    UpdateRestoreTimers();
    EventManager::DispatchEvent("APP_INITIALIZE_COMPLETED");
    isInitialized = true;
}

// --- restore ------------------------------------------------------------------------------------

void ApplicationManager::Restore(bool forced) {
    // OnApplicationPause updates pauseStatus after calling this, so on resume the flag still says
    // paused. It therefore passes forced as true; an unforced call during a pause does nothing.
    if (!forced && pauseStatus) return;
    if (!isOnline) {
        // Offline there is no server to compare with: the offline resume.
        TarvoNotificationManager::CancelAll();
        GameDateTime::Initialize(DateTime::UtcNow());
        LoadSeams::StartScheduledUpdates();
        UpdateRestoreTimers();
        return;
    }
    Console::Log("(ApplicationManager) RestoreOnline", ConsoleChannelType::Default);
    // Ends a load or restore that is still running, so that two of them do not work on the same
    // profile at once.
    StopAllRoutines();
    if (SplashScreenController::IsInstantiated())
        SplashScreenController::Instance()->ShowByTypeImmidiate(SplashScreenType::DEFAULT, false);
    TarvoNotificationManager::CancelAll();
    // The updates stay off during the exchange with the server. RestoreRoutineOnline starts them
    // again at its end, or LoadGame does after a reload.
    LoadSeams::CancelScheduledUpdates();
    StartRoutine(RestoreRoutineOnline());
}

engine::Routine ApplicationManager::RestoreRoutineOnline() {
    // The screen may be destroyed during the waits below, so it is kept as a handle, which can be
    // tested later, and not as a pointer.
    engine::Handle<ScreenController> screen;
    if (UiController::IsInstantiated())
        if (auto* current = UiController::Instance()->GetCurrentScreen()) {
            screen = current->GetHandle<ScreenController>();
            // Hidden during the checks so the player cannot act on a game that may be about to be
            // reloaded. The last line shows it again when the game goes on.
            current->gameObject().SetActive(false);
        }
    const std::string api = ApiVersion();

    // A network manager made in this frame reports its connection only from its first update.
    if (!NetworkUtils::IsConnected()) co_yield nullptr;
    for (bool first = true;; first = false) {
        if (!first) co_yield ShowErrorAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT);
        if (!NetworkUtils::IsConnected()) {
            co_yield ShowErrorAndWait(DialogNameConstants::ERROR_INTERNET_DISABLED);
            first = true;
            continue;
        }
        auto requirements = NetworkUtils::LoadGameRequirements();
        co_yield requirements->Wait();
        const auto& game = requirements->Result();
        if (!game || game->status != 0) continue;
        GameDateTime::Initialize(game->timestamp);

        if (clientVersion < ParseInt(Param(*game, "game_version"), "game_version")) {
            co_yield ShowErrorAndWait(DialogNameConstants::ERROR_CLIENT_IS_OUTDATED);
            LoadSeams::OpenGameStorePage();
            QuitApplication();
            co_return;
        }
        // A newer configuration is not fetched here. The whole game is loaded again through
        // LoadGame, since screens and profile were set up with the old one.
        if (configVersion < ParseInt(Param(*game, "config_version_" + api), "config_version_" + api)) {
            auto* splash = SplashScreenController::IsInstantiated() ? SplashScreenController::Instance() : nullptr;
            if (splash) co_yield splash->ShowByType(SplashScreenType::GAME_LOAD, true);
            DialogController* dialog = nullptr;
            if (UiController::IsInstantiated()) {
                auto* ui = UiController::Instance();
                dialog = ui->ShowDialog<DialogController>(DialogNameConstants::ERROR_CONFIG_IS_OUTDATED,
                                                          ui->AlwaysOverlayParent(), "");
            }
            // The dialog can be closed while the bar fills, so it is reached through a handle that
            // is tested before the Close.
            auto dialogHandle = dialog ? dialog->GetHandle<DialogController>() : engine::Handle<DialogController>{};
            Progress(100);
            auto* bar = engine::Engine::Current().FindObjectOfType<LoadingProgressBarController>();
            // The loop below lets the bar fill before the reload. It ends at a progress of 1, when
            // the bar is destroyed, or at once when there is no bar.
            auto barHandle = bar ? bar->GetHandle<LoadingProgressBarController>() : engine::Handle<LoadingProgressBarController>{};
            while (barHandle && barHandle->progress < 1) co_yield nullptr;
            if (dialogHandle) dialogHandle->Close(false);
            LoadGame();
            co_return;
        }

        // Without a sign-in there is no account whose save could differ, so the game goes on with
        // the local profile.
        if (SignedIn()) {
            const std::string localUid = NetworkUid(GlobalData::UserProfile);
            auto auth = NetworkUtils::Authenticate(localUid.empty() ? std::nullopt : std::optional<std::string>(localUid));
            co_yield auth->Wait();
            const auto& authAnswer = auth->Result();
            if (!authAnswer || authAnswer->status != 0) continue;
            const std::string serverUid = authAnswer->uid;
            Console::Log("(ApplicationManager) CheckServerSave " + localUid + ", " + serverUid, ConsoleChannelType::Default);
            // The device now belongs to another id than the save in memory. The save is put aside
            // and the cache emptied, so the reload starts without them and asks the server for the
            // save of the current id.
            if (!localUid.empty() && localUid != serverUid) {
                Console::Log("(ApplicationManager) Uid save doesn't match server's, reloading ", ConsoleChannelType::Default);
                ClearSaveFolderKeepingProfile();
                CacheManager::Clear();
                LoadGame();
                co_return;
            }
            if (localUid.empty()) {
                // A save with no id has not been bound yet. The server is asked first, because a
                // save it already holds takes the place of the local one.
                auto save = NetworkUtils::LoadFromServer("");
                co_yield save->Wait();
                const auto& [ok, serverProfile] = save->Result();
                if (!ok) continue;
                if (serverProfile) {
                    Console::Log("(ApplicationManager) Save loaded from server, reloading ", ConsoleChannelType::Default);
                    ClearSaveFolderKeepingProfile();
                    CacheManager::Clear();
                    // Written after the clearing, which would otherwise remove it, and before
                    // LoadGame, which reads the profile from storage. A failed write is logged and
                    // the reload goes on.
                    if (auto error = LoadSeams::SaveProfile(serverProfile))
                        Console::Error("(ApplicationManager) the server's save cannot be written: " + *error);
                    LoadGame();
                    co_return;
                }
                Console::Log("(ApplicationManager) No save on server, binding local save", ConsoleChannelType::Default);
                // Changes the profile in memory alone; the id reaches storage with the next save.
                // Later restores then find equal ids and skip this branch.
                if (GlobalData::UserProfile) SetNetworkUid(*GlobalData::UserProfile, serverUid);
            }
        }
        break;
    }

    if (auto profile = GlobalData::UserProfile) {
        // The tick difference becomes seconds through TicksPerSecond, and the cast to double keeps
        // the fraction. AppPauseDate was set by OnApplicationPause. With a timeout of 300, a pause
        // of 400 seconds opens a new session and one of 120 continues the old one.
        const double paused = static_cast<double>((DateTime::UtcNow() - profile->AppPauseDate).Ticks) / TimeSpan::TicksPerSecond;
        if (paused >= ConfigurationsExtensions::GetConstantInt("appSessionPauseTimeout")) {
            if (profile->UserProfileData && profile->UserProfileData->IsNewMilestonePlayer)
                ++profile->UserProfileData->SessionNum;
            LoadSeams::SetAnalyticsUserData(false);
            DispatchInitEvent(*profile);
        }
    }
    LoadSeams::StartScheduledUpdates();
    UpdateRestoreTimers();
    if (screen) screen->gameObject().SetActive(true);
}
