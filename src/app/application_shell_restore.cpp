/** @file application_shell_restore.cpp The restore after the background: the server's parameters and account checked again. */
#include "app/application_shell.h"

#include <utility>

#include "app/application_shell_load_steps.h"
#include "app/load_seams.h"
#include "config/configurations_extensions_constants.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "engine/engine.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "server/network_responses.h"
#include "server/network_utils.h"
#include "services/dev_to_dev_manager.h"
#include "services/game_social_account_utils.h"
#include "services/tarvo_notification_manager.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/loading_progress_bar_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

using namespace LoadSteps;

// Brings the game back after a pause by checking it against the server before play goes on.
// Restore resumes at once when offline; online it stops the running routines and starts
// RestoreRoutineOnline, which hides the current screen and runs RestoreAttemptOnline through
// RetryOnline. An attempt reports through its outcome parameter: after Answered the routine
// restarts the scheduled updates and shows the screen again, while Ended means that a quit or a
// fresh LoadGame has taken over and nothing more is resumed. An unforced call does nothing while
// the game is paused or loading.
void ApplicationShell::Restore(bool forced) {
    // A sign-in that ends during a load would otherwise stop the load.
    if (!forced && (pauseStatus || loading_)) return;
    if (!isOnline) {
        // Offline there is no server to compare with: the offline resume.
        if (auto* notifications = TarvoNotificationManager::Find()) notifications->CancelAll();
        GameDateTime::Initialize(DateTime::UtcNow());
        LoadSeams::StartScheduledUpdates();
        UpdateRestoreTimers();
        return;
    }
    Console::Log("(ApplicationManager) RestoreOnline", ConsoleChannelType::Default);
    StopAllRoutines();
    // A forced restore can cut into a running load, whose routine is then stopped before it can
    // clear this flag; left set, it would block later unforced restores.
    loading_ = false;
    if (SplashScreenController::IsInstantiated())
        SplashScreenController::Instance()->ShowByTypeImmidiate(SplashScreenType::DEFAULT, false);
    if (auto* notifications = TarvoNotificationManager::Find()) notifications->CancelAll();
    LoadSeams::CancelScheduledUpdates();
    StartRoutine(RestoreRoutineOnline());
}

engine::Routine ApplicationShell::RestoreRoutineOnline() {
    engine::Handle<ScreenController> screen;
    if (UiController::IsInstantiated())
        if (auto* current = UiController::Instance()->GetCurrentScreen()) {
            // Kept as a handle because the screen may be gone after the waits below; it is tested
            // again before the screen is shown.
            screen = current->GetHandle<ScreenController>();
            current->gameObject().SetActive(false);
        }
    while (!GameSocialAccountUtils::IsReady()) co_yield nullptr;

    Attempt outcome = Attempt::Failed;
    auto attempts = RetryOnline([this](Attempt& result) { return RestoreAttemptOnline(result); }, outcome);
    co_yield std::move(attempts);
    if (outcome == Attempt::Ended) co_return;

    if (auto profile = GlobalData::UserProfile) {
        // The cast comes before the division, so fractions of a second count: with a timeout of
        // 90, a pause of 90.5 seconds is a new session and one of 89.9 is not.
        const double paused = static_cast<double>((DateTime::UtcNow() - profile->AppPauseDate).Ticks) / TimeSpan::TicksPerSecond;
        if (paused >= ConfigurationsExtensions::GetConstantInt("appSessionPauseTimeout")) {
            if (profile->UserProfileData && profile->UserProfileData->IsNewMilestonePlayer)
                ++profile->UserProfileData->SessionNum;
            DevToDevManager::SetInitUserData();
            DispatchInitEvent(*profile);
        }
    }
    LoadSeams::StartScheduledUpdates();
    UpdateRestoreTimers();
    if (screen) screen->gameObject().SetActive(true);
}

engine::Routine ApplicationShell::RestoreAttemptOnline(Attempt& outcome) {
    const std::string api = ApiVersion();
    auto requirements = NetworkUtils::LoadGameRequirements();
    co_yield requirements->Wait();
    const auto& game = requirements->Result();
    // Early returns like this one leave outcome as the caller set it; the attempt writes nothing
    // to it but Ended or Answered.
    if (!game || game->status != 0) co_return;
    GameDateTime::Initialize(game->timestamp);

    const auto required = IntParam(*game, "game_version");
    // With an API version of "3" this reads "config_version_3", so one answer can carry a
    // configuration version for each API version.
    const auto serverVersion = IntParam(*game, "config_version_" + api);
    if (!required || !serverVersion) co_return;
    if (clientVersion < *required) {
        co_yield ShowErrorAndWait(DialogNameConstants::ERROR_CLIENT_IS_OUTDATED);
        GameSocialAccountUtils::OpenGameStorePage();
        QuitApplication();
        outcome = Attempt::Ended;
        co_return;
    }
    // An equal or newer local configuration passes. With 7 here and 8 on the server the game
    // reloads; with 8 or 9 here it goes on to the account check.
    if (configVersion < *serverVersion) {
        auto* splash = SplashScreenController::InstanceIfAny();
        if (splash) co_yield splash->ShowByType(SplashScreenType::GAME_LOAD, true);
        DialogController* dialog = nullptr;
        if (UiController::IsInstantiated()) {
            auto* ui = UiController::Instance();
            dialog = ui->ShowDialog<DialogController>(DialogNameConstants::ERROR_CONFIG_IS_OUTDATED,
                                                      ui->AlwaysOverlayParent(), "");
        }
        auto dialogHandle = dialog ? dialog->GetHandle<DialogController>() : engine::Handle<DialogController>{};
        Progress(100);
        auto* bar = engine::Engine::Current().FindObjectOfType<LoadingProgressBarController>();
        auto barHandle = bar ? bar->GetHandle<LoadingProgressBarController>() : engine::Handle<LoadingProgressBarController>{};
        while (barHandle && barHandle->progress < 1) co_yield nullptr;
        if (dialogHandle) dialogHandle->Close(false);
        outcome = Attempt::Ended;
        LoadGame();
        co_return;
    }

    if (SignedIn()) {
        // A uid the server has lost comes back empty: the profile is then checked as one never bound.
        std::string localUid = NetworkUid(GlobalData::UserProfile);
        std::optional<ResponseAuth> authAnswer;
        // Both arguments go by reference and live in this routine's frame, so they stay valid
        // while it waits. Read localUid only afterwards, as the call may have emptied it.
        co_yield AuthenticateUid(localUid, authAnswer);
        if (!authAnswer || authAnswer->status != 0) co_return;
        const std::string serverUid = authAnswer->uid;
        Console::Log("(ApplicationManager) CheckServerSave " + localUid + ", " + serverUid, ConsoleChannelType::Default);
        // A bound profile with the same uid skips this branch and the next. With "a1" here and
        // "b7" from the server, the local save belongs to another player and is dropped before the
        // reload.
        if (!localUid.empty() && localUid != serverUid) {
            Console::Log("(ApplicationManager) Uid save doesn't match server's, reloading ", ConsoleChannelType::Default);
            ClearSaveFolderKeepingProfile();
            CacheManager::Clear();
            outcome = Attempt::Ended;
            LoadGame();
            co_return;
        }
        if (localUid.empty()) {
            auto save = NetworkUtils::LoadFromServer("");
            co_yield save->Wait();
            // An unreadable slot is taken as none: the next save replaces it.
            const auto& [ok, serverProfile, unreadable] = save->Result();
            // A failed request must not pass for an empty slot, or the local profile would be
            // bound although the server may still hold a save.
            if (!ok) co_return;
            if (serverProfile) {
                Console::Log("(ApplicationManager) Save loaded from server, reloading ", ConsoleChannelType::Default);
                ClearSaveFolderKeepingProfile();
                CacheManager::Clear();
                if (auto error = LoadSeams::SaveProfile(serverProfile))
                    Console::Error("(ApplicationManager) the server's save cannot be written: " + *error);
                outcome = Attempt::Ended;
                LoadGame();
                co_return;
            }
            Console::Log("(ApplicationManager) No save on server, binding local save", ConsoleChannelType::Default);
            // From here on the profile has a uid, so the next restore compares uids and does not
            // ask for a save.
            if (GlobalData::UserProfile) SetNetworkUid(*GlobalData::UserProfile, serverUid);
        }
    }
    outcome = Attempt::Answered;
}
