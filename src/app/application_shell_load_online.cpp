/** @file application_shell_load_online.cpp The online game load: parameters, configuration, authentication and the choice of save. */
#include "app/application_shell.h"

#include <utility>

#include "app/application_shell_load_steps.h"
#include "app/load_seams.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/do_in_background.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "profile/base64.h"
#include "profile/game_date_time.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "race/track/track_scenes.h"
#include "server/network_responses.h"
#include "server/network_utils.h"
#include "services/dev_to_dev_manager.h"
#include "services/game_social_account_utils.h"
#include "services/interstitial_ads_manager.h"
#include "services/log_app_basic_event.h"
#include "services/log_app_init_event.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "tutorial/tutorial_extensions.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

using namespace LoadSteps;

namespace {

// Reports text that is not Base64, empty data and failed decryption by throwing, so these never
// come back as a null configuration. ReadStoredConfig relies on this to turn a missing or damaged
// file into "nothing stored".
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
// stored, and version then has no meaning.
struct StoredConfig {
    std::shared_ptr<Configurations> config;
    int version = 0;
};

// Background worker: reads and deciphers "config"; touches no scene object and no global state.
void ReadStoredConfig(const std::string& key, StoredConfig& out) {
    try {
        const auto text = engine::ReadFile(GlobalSettings::PATH_CONFIG_LOADED);
        auto config = DecipherConfig(text.value_or(std::string()), key);
        // The version is taken before the move, because the local pointer is null afterwards.
        out.version = ConfigVersionOf(*config);
        out.config = std::move(config);
    } catch (const std::exception&) {
        out.config.reset();
        return;
    }
    // Runs after the result is complete and outside the try above, so a fault in the listing
    // cannot reset a configuration that was read well.
    LogOffers(*out.config);
}

}  // namespace

/// What one run of the online load keeps between its tries.
struct ApplicationShell::OnlineLoad {
    // Completes the names of the server's parameters, and is read once so that each try of a run
    // asks for the same ones.
    std::string api;
    // Null after an answered try tells LoadGameRoutineOnline to create a new profile.
    std::shared_ptr<UserData> profile;
    // The uid from the latest authentication; when empty, the profile keeps the uid it has.
    std::string serverUid;
};

// Empties the interface, lets RetryOnline repeat LoadAttemptOnline until the server part is
// settled, and only then touches the player's state: profile, uid, reports, save, screen and
// timers. A failed try therefore never leaves a half-chosen profile in GlobalData::UserProfile.
engine::Routine ApplicationShell::LoadGameRoutineOnline() {
    Console::Log("(ApplicationManager) LoadGameRoutineOnline", ConsoleChannelType::Default);
    StopUiRoutines();
    EventManager::DispatchEvent("APP_INITIALIZE_STARTED");
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::GAME_LOAD, true);
    LoadSeams::ClearCarContexts();
    CloseScreens();
    co_yield UiController::UnloadScenes();
    Progress(15);

    // Lives in this routine's frame, which stays suspended while the tries run, so the references
    // handed to the lambda and to LoadAttemptOnline remain valid.
    OnlineLoad run{ApiVersion(), nullptr, {}};
    Attempt outcome = Attempt::Failed;
    auto attempts = RetryOnline([this, &run](Attempt& result) { return LoadAttemptOnline(run, result); }, outcome);
    co_yield std::move(attempts);
    // The try has already called QuitApplication, so no profile may be created or saved here.
    if (outcome == Attempt::Ended) co_return;

    Progress(80);
    auto profile = run.profile;
    if (!profile) {
        profile = CreateNewProfile();
        profile->isNewPlayer = true;
        // Set before the session count below, so a new player's first load is counted too.
        profile->UserProfileData->IsNewMilestonePlayer = true;
    }
    // Comes after the choice of profile so that a new one is bound as well, and before the save so
    // that the uid is written with it.
    if (!run.serverUid.empty()) SetNetworkUid(*profile, run.serverUid);

    // Must precede UpdateRestoreTimers, whose checks return without scheduling anything while this
    // is null.
    GlobalData::UserProfile = profile;
    auto& data = *profile->UserProfileData;
    TutorialExtensions::FixedStage(data.TutorialProgress);
    if (data.IsNewMilestonePlayer) ++data.SessionNum;

    LogAppInitEvent initialized;
    EventManager::DispatchEvent(initialized);
    DevToDevManager::SetBaseUserData();
    DevToDevManager::SetInitUserData();
    DispatchInitEvent(*profile);
    Console::Info(std::string("IsNewPlayer: <b>") + (profile->isNewPlayer ? "True" : "False") + "</b>");
    if (profile->isNewPlayer) {
        LogAppBasicEvent report(LogAppEventType::NewSave);
        EventManager::DispatchEvent(report);
    }
    const auto& accounts = data.SocialAccounts;
    // A missing id and an empty one count alike as not linked.
    if (accounts.FacebookId.value_or("").empty()) {
        GameSocialAccountUtils::UpdateSocialAccounts(*profile);
    } else {
        GameSocialAccountUtils::Authenticate(SocialNetworkType::FACEBOOK);
    }
    // Independent of the Facebook branch: a profile with both accounts on this platform
    // authenticates both.
    if (GameSocialAccountUtils::SocialPlatform() == SocialNetworkType::APPLE && !accounts.SingInWithApple.value_or("").empty())
        GameSocialAccountUtils::Authenticate(SocialNetworkType::SIGN_IN_WITH_APPLE);

    Progress(100);
    co_yield LoadSeams::SaveProfileRoutine(profile);
    if (GlobalData::Configurations) TrackScenes::Register(engine::Engine::Current(), *GlobalData::Configurations);
    LoadSeams::StartScheduledUpdates();
    InterstitialAdsManager::Instance().SetScreenCounter(0);
    if (!profile->Cars.empty() && UiController::IsInstantiated()) {
        UiController::Instance()->ShowScreen(ScreenType::Map, {}, true);
    } else {
        ClaimFirstCar();
    }
    profile->prevLeagueIndex = LoadSeams::CurrentLeagueIndex();
    UpdateRestoreTimers();
    EventManager::DispatchEvent("APP_INITIALIZE_COMPLETED");
    isInitialized = true;
    loading_ = false;
}

// RetryOnline sets the outcome to Failed before each call, so a plain co_return here means "try
// again"; only the places that assign outcome end the loop. As it may run several times, whatever
// an earlier try left in run is reset before use.
engine::Routine ApplicationShell::LoadAttemptOnline(OnlineLoad& run, Attempt& outcome) {
    auto requirements = NetworkUtils::LoadGameRequirements();
    co_yield requirements->Wait();
    const auto& game = requirements->Result();
    if (!game || game->status != 0) co_return;
    GameDateTime::Initialize(game->timestamp);

    const auto required = IntParam(*game, "game_version");
    if (!required) co_return;
    // Only a lower version is stopped: with 120 required, client 119 is sent to the store page,
    // while 120 and 121 go on.
    if (clientVersion < *required) {
        Console::Log("[ApplicationManager] Client is outdated (" + std::to_string(clientVersion) + "), new version " +
                         std::to_string(*required) + " ",
                     ConsoleChannelType::Network);
        co_yield ShowErrorAndWait(DialogNameConstants::ERROR_CLIENT_IS_OUTDATED);
        GameSocialAccountUtils::OpenGameStorePage();
        QuitApplication();
        // Without this RetryOnline would take the return for a failure and ask the server again
        // while the game quits.
        outcome = Attempt::Ended;
        co_return;
    }

    Progress(30);
    // With api "7" the names are "config_key_7" and "config_version_7". If either is absent, or
    // the version is not a number, the try counts as failed.
    const auto key = TextParam(*game, "config_key_" + run.api);
    const auto serverVersion = IntParam(*game, "config_version_" + run.api);
    if (!key || !serverVersion) co_return;
    // Shared with the worker, which also gets its own copy of the key, so neither can vanish under
    // it if this routine is destroyed first.
    auto stored = std::make_shared<StoredConfig>();
    {
        DoInBackground worker([stored, key = *key] { ReadStoredConfig(key, *stored); });
        co_yield worker;
    }
    // Published here, on the main loop, once the worker is done with it.
    if (stored->config) {
        GlobalData::Configurations = stored->config;
        configVersion = stored->version;
    }
    // With server version 7, a stored 7 is used as it is, a stored 6 is replaced, and a stored 8
    // is kept, because only a lower version leads to a download.
    if (!stored->config || configVersion < *serverVersion) {
        auto download = NetworkUtils::LoadGameConfig();
        co_yield download->Wait();
        const auto& answer = download->Result();
        if (!answer || answer->status != 0) co_return;
        const auto text = TextParam(*answer, "config_" + run.api);
        if (!text) co_return;
        // Deciphered and checked before it is written, so the file receives only text that could
        // be read and has the announced version.
        auto config = DecipherConfig(*text, *key);
        const int received = ConfigVersionOf(*config);
        if (received != *serverVersion) {
            // Not written: a kept mismatch would stop every later start here.
            Console::Log("[ApplicationManager] Server config received version mismatch", ConsoleChannelType::Default);
            QuitApplication();
            outcome = Attempt::Ended;
            co_return;
        }
        // Stores the text as received, still enciphered, which is the form ReadStoredConfig
        // expects. A failed write costs only another download at a later start; this run uses the
        // copy in memory.
        if (!engine::WriteFileAtomic(GlobalSettings::PATH_CONFIG_LOADED, *text))
            Console::Warning("(ApplicationManager) the configuration cannot be stored in " +
                             GlobalSettings::PATH_CONFIG_LOADED);
        GlobalData::Configurations = std::move(config);
        configVersion = received;
    }

    Progress(60);
    // An earlier try may have left a profile here, even one from the server; it must not pass for
    // the local one.
    run.profile.reset();
    co_yield GlobalData::LoadProfileRoutine(run.profile);
    // A copy that can change: AuthenticateUid clears it when the server does not know the uid.
    std::string localUid = NetworkUid(run.profile);
    Console::Log("(ApplicationManager) Local profile loaded " + std::string(run.profile ? "True" : "False") + ", uid " +
                     localUid,
                 ConsoleChannelType::Default);
    run.serverUid.clear();

    // A uid the server has lost comes back empty: the profile then loads as one never bound.
    std::optional<ResponseAuth> authAnswer;
    co_yield AuthenticateUid(localUid, authAnswer);
    if (!authAnswer || authAnswer->status != 0) co_return;
    run.serverUid = authAnswer->uid;

    // The server's save is wanted only by a signed-in player whose local profile is missing or
    // bound to another uid. Local "A" and server "A" keep the local profile. Local "A" and server
    // "B" take B's save, or a new profile if B has none. If the server has lost "A", localUid is
    // empty: without a server save the local profile stays and is later bound to the new uid.
    if (SignedIn() && !(run.profile && run.serverUid == localUid)) {
        Progress(80);
        auto save = NetworkUtils::LoadFromServer("");
        co_yield save->Wait();
        // An unreadable slot is taken as none: the next save replaces it.
        const auto& [ok, serverProfile, unreadable] = save->Result();
        // No answer is not the same as no save: dropping the local profile here could replace a
        // game because of a failed request.
        if (!ok) co_return;
        if (serverProfile) {
            Console::Log("[ApplicationManager] Save loaded from server");
            run.profile = serverProfile;
            GlobalData::ClearAllCarCacheData();
        } else if (!localUid.empty()) {
            // Another account's profile: the new one that replaces it moves it aside first.
            Console::Log("[ApplicationManager] Save not loaded from server, but local save does not belong to current uid");
            run.profile.reset();
        }
    }
    // Reached only with a configuration in place and authentication answered, which the rest of
    // LoadGameRoutineOnline builds on.
    outcome = Attempt::Answered;
}
