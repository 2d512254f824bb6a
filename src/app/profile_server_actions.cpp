/** @file profile_server_actions.cpp Saving to and loading from the server, signing out after a save, and the tutorial race replay. */
#include "app/profile_server_actions.h"

#include <any>
#include <memory>

#include "app/application_shell.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "engine/file_utils.h"
#include "profile/user_profile_extensions_save.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/race_generators.h"
#include "server/network_manager.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "services/social_platform_controller.h"
#include "services/user_profile_tab_controller.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace ProfileServerActions {
namespace {

// Runs the profile dialog's server actions as routines behind the splash screen. Each public
// routine shows the splash, yields to its work, then hides the splash unless a game reload or the
// race screen takes over. Helpers report through a shared bool that the caller sets to false first
// and reads once the yield is over. Install places the routines in static hooks, so it has to run
// before the dialog or the sign-out uses them.
engine::Routine ShowSplash() {
    if (auto* splash = SplashScreenController::Instance()) co_yield splash->ShowByType(SplashScreenType::DEFAULT, true);
}

void HideSplash() {
    if (auto* splash = SplashScreenController::Instance()) splash->HideImmidiately();
}

// The timeout dialog over everything; true when the player asks to try again.
engine::Routine AskToRetry(std::shared_ptr<bool> retry) {
    // Without a UI or a dialog the flag keeps the caller's false, so the retry loops end instead
    // of spinning unseen.
    if (!UiController::IsInstantiated()) co_return;
    auto* ui = UiController::Instance();
    auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::ERROR_SERVER_TIMEOUT_CLOSE_BUTTON, ui->AlwaysOverlayParent(), "");
    if (!dialog) co_return;
    auto answer = std::make_shared<std::any>();
    co_yield dialog->Wait(answer);
    // The pointer form of any_cast gives null for an empty answer or another type instead of
    // throwing, and null counts as no.
    const bool* again = std::any_cast<bool>(answer.get());
    *retry = again && *again;
}

// The loaded profile is written by the ordinary save before anything else of the folder goes,
// so a failed write leaves the old profile in place.
bool StoreLoadedProfile(const std::shared_ptr<UserData>& loaded) {
    if (auto error = UserProfileExtensions::SaveProfile(loaded)) {
        Console::Error("[UserProfileTabController] LoadSave error, the loaded profile cannot be written: " + *error);
        return false;
    }
    // The stored configuration belongs to no player: it outlives the clearing, as the settings do.
    const auto config = engine::ReadFile(GlobalSettings::PATH_CONFIG_LOADED);
    // The old length is remembered so that the resize after the clearing removes just the two
    // paths added here and leaves the standing entries.
    const std::size_t kept = GlobalData::keptOnClear.size();
    GlobalData::keptOnClear.emplace_back(GlobalSettings::PATH_SAVE_PROFILE);
    GlobalData::keptOnClear.emplace_back(GlobalSettings::PATH_SAVE_PROFILE_BACKUP);
    GlobalData::ClearSaveFolder();
    GlobalData::keptOnClear.resize(kept);
    // The settings are written again from memory once the folder has been cleared.
    GlobalData::SaveSettings();
    // With no stored configuration there is nothing to put back. A failed write only warns,
    // because the profile is already stored and the load can go on.
    if (config && !engine::WriteFileAtomic(GlobalSettings::PATH_CONFIG_LOADED, *config))
        Console::Warning("[UserProfileTabController] the configuration cannot be stored again in " + GlobalSettings::PATH_CONFIG_LOADED);
    CacheManager::Clear();
    return true;
}

// The server save with its retries; true once it held.
engine::Routine SaveWithRetries(std::shared_ptr<bool> saved) {
    // The local save stands outside the loop, so a retry repeats only the server save. Without an
    // application shell it is skipped.
    if (auto* shell = dynamic_cast<ApplicationShell*>(ApplicationManager::InstanceIfAny())) co_yield shell->SaveAndSyncronize();
    for (;;) {
        auto task = NetworkUtils::SaveToServer();
        co_yield task->Wait();
        if (task->Result()) {
            *saved = true;
            co_return;
        }
        // A fresh flag each round, so that an earlier yes cannot carry over when the dialog fails
        // to open.
        auto retry = std::make_shared<bool>(false);
        co_yield AskToRetry(retry);
        // Giving up leaves the caller's flag false, which is what keeps LogOutRoutine from signing
        // out.
        if (!*retry) co_return;
    }
}

// Steps 2 to 6 of the load; true when the game reloads with the server's profile.
engine::Routine LoadWithRetries(std::shared_ptr<bool> reloading) {
    // Taken before signing in, so the comparison below uses the account the current profile
    // belongs to.
    const auto remembered = UserProfileExtensions::GetNetworkUid(GlobalData::UserProfile.get()).value_or("");
    for (;;) {
        auto auth = NetworkUtils::Authenticate();
        co_yield auth->Wait();
        const auto& answer = auth->Result();
        // No answer and a non-zero status are treated alike. A retry starts again from
        // authentication.
        if (!answer || answer->status != 0) {
            auto retry = std::make_shared<bool>(false);
            co_yield AskToRetry(retry);
            if (*retry) continue;
            co_return;
        }
        // Another account ends the load without the retry dialog, and the local profile stays
        // untouched.
        if (answer->uid != remembered) {
            Console::Log("[UserProfileTabController] LoadSave error, different accounts " + remembered + " " + answer->uid,
                         ConsoleChannelType::Default);
            co_return;
        }
        auto save = NetworkUtils::LoadFromServer("");
        co_yield save->Wait();
        const auto& [ok, loaded, unreadable] = save->Result();
        // A save that arrived but cannot be read is retried like a failed request. A good answer
        // without a profile passes this test and ends quietly below.
        if (!ok || unreadable) {
            auto retry = std::make_shared<bool>(false);
            co_yield AskToRetry(retry);
            if (*retry) continue;
            co_return;
        }
        // The null test comes first, so StoreLoadedProfile can rely on having a profile. If
        // storing fails, the flag stays false and LoadSave hides the splash.
        if (!loaded || !StoreLoadedProfile(loaded)) co_return;
        *reloading = true;
        if (auto* manager = ApplicationManager::InstanceIfAny()) manager->LoadGame();
        co_return;
    }
}

}  // namespace

engine::Routine SyncAndSave() {
    co_yield ShowSplash();
    auto saved = std::make_shared<bool>(false);
    co_yield SaveWithRetries(saved);
    HideSplash();
}

engine::Routine LogOutRoutine() {
    co_yield ShowSplash();
    auto saved = std::make_shared<bool>(false);
    co_yield SaveWithRetries(saved);
    if (*saved) GameSocialAccountUtils::LogOut();
    HideSplash();
}

engine::Routine LoadSave() {
    co_yield ShowSplash();
    auto reloading = std::make_shared<bool>(false);
    co_yield LoadWithRetries(reloading);
    // On a reload the splash is left up for the game load that has just been started.
    if (!*reloading) HideSplash();
}

engine::Routine LaunchTutorial() {
    co_yield ShowSplash();
    // The local pointer keeps the profile alive while the race is built from it; no profile means
    // no race.
    auto profile = GlobalData::UserProfile;
    auto race = profile ? RaceGenerators::GenerateRaceTutorial(UserProfileExtensions::GetActiveCar(*profile)) : nullptr;
    // A race without a UI to show it goes to the other branch too, so the splash does not stay up.
    if (race && UiController::IsInstantiated()) {
        UiController::Instance()->ShowScreen(ScreenType::Race, race, true);
    } else {
        HideSplash();
    }
}

void Install() {
    UserProfileTabController::SaveProgress = SyncAndSave;
    UserProfileTabController::LaunchTutorialRace = LaunchTutorial;
    UserProfileTabController::LoadProgress = LoadSave;
    // The server identifier follows the connection manager's mode; none without one.
    UserProfileExtensions::IsReleaseServer = []() -> std::optional<bool> {
        // The mode is read on each call, so a later change of it is seen without installing again.
        if (auto* network = NetworkManager::InstanceIfAny()) return network->isRelease;
        return std::nullopt;
    };
    SocialPlatformController::LogOutRoutine = LogOutRoutine;
}

}  // namespace ProfileServerActions
