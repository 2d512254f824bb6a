/** @file profile_server_actions.cpp Saving to the server, signing out after it, and the tutorial race replay. */
#include "app/profile_server_actions.h"

#include <any>
#include <memory>

#include "app/application_shell.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/race_generators.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "services/social_platform_controller.h"
#include "services/user_profile_tab_controller.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace ProfileServerActions {
namespace {

engine::Routine ShowSplash() {
    if (auto* splash = SplashScreenController::Instance()) co_yield splash->ShowByType(SplashScreenType::DEFAULT, true);
}

void HideSplash() {
    if (auto* splash = SplashScreenController::Instance()) splash->HideImmidiately();
}

// The server save with its retries; true once it held.
engine::Routine SaveWithRetries(std::shared_ptr<bool> saved) {
    if (auto* shell = dynamic_cast<ApplicationShell*>(ApplicationManager::InstanceIfAny())) co_yield shell->SaveAndSyncronize();
    for (;;) {
        auto task = NetworkUtils::SaveToServer();
        co_yield task->Wait();
        if (task->Result()) {
            *saved = true;
            co_return;
        }
        DialogController* dialog = nullptr;
        if (UiController::IsInstantiated()) {
            auto* ui = UiController::Instance();
            dialog = ui->ShowDialog<DialogController>(DialogNameConstants::ERROR_SERVER_TIMEOUT_CLOSE_BUTTON,
                                                      ui->AlwaysOverlayParent(), "");
        }
        if (!dialog) co_return;
        auto answer = std::make_shared<std::any>();
        co_yield dialog->Wait(answer);
        const bool* retry = std::any_cast<bool>(answer.get());
        if (!retry || !*retry) co_return;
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

engine::Routine LaunchTutorial() {
    co_yield ShowSplash();
    auto profile = GlobalData::UserProfile;
    auto race = profile ? RaceGenerators::GenerateRaceTutorial(UserProfileExtensions::GetActiveCar(*profile)) : nullptr;
    if (race && UiController::IsInstantiated()) {
        UiController::Instance()->ShowScreen(ScreenType::Race, race, true);
    } else {
        HideSplash();
    }
}

void Install() {
    UserProfileTabController::SaveProgress = SyncAndSave;
    UserProfileTabController::LaunchTutorialRace = LaunchTutorial;
    SocialPlatformController::LogOutRoutine = LogOutRoutine;
}

}  // namespace ProfileServerActions
