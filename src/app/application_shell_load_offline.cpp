/** @file application_shell_load_offline.cpp The offline game load: the built-in configuration and the local profile only. */
#include "app/application_shell.h"
#include "app/application_shell_load_steps.h"
#include "app/load_seams.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "profile/user_data.h"
#include "race/track/track_scenes.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "services/log_app_error_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/error_dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

using namespace LoadSteps;

// Uses nothing from the network: the interface is emptied first, then come the built-in
// configuration, the local profile and the opening screen. Each step needs the one before:
// CreateNewProfile takes its starting resources from the configuration, and the timer checks need
// the published profile. When the configuration fails, the routine leaves before loading_ is
// cleared, so IsLoading stays true while the game quits.
engine::Routine ApplicationShell::LoadGameRoutineOffline() {
    auto* splash = SplashScreenController::InstanceIfAny();
    if (splash && !splash->IsActive()) co_yield splash->ShowByType(SplashScreenType::GAME_LOAD, true);
    LoadSeams::ClearCarContexts();
    StopUiRoutines();
    CloseScreens();
    co_yield UiController::UnloadScenes();
    Progress(100);

    // Both tests are needed, because the configuration is dereferenced below without another
    // check.
    if (!GlobalData::LoadConfigurations(true, true) || !GlobalData::Configurations) {
        LogAppErrorEvent report({{"Message", "error_parsing_data"}, {"TechInfo", "config"}});
        EventManager::DispatchEvent(report);
        if (UiController::IsInstantiated()) {
            auto* dialog = UiController::Instance()->ShowErrorDialog(LocalizationManager::Get("error_parsing_data", {"config"}));
            // Waits for the dialog to close, since quitting at once would take the message away
            // unread. Without an interface it quits directly.
            if (dialog) co_yield dialog->Wait();
        }
        QuitApplication();
        co_return;
    }
    configVersion = ConfigVersionOf(*GlobalData::Configurations);
    TrackScenes::Register(engine::Engine::Current(), *GlobalData::Configurations);

    std::shared_ptr<UserData> profile;
    co_yield GlobalData::LoadProfileRoutine(profile);
    // Still null after the routine has finished means that no local profile was obtained, so a new
    // one starts.
    if (!profile) {
        profile = CreateNewProfile();
        LogAppBasicEvent report(LogAppEventType::NewSave);
        EventManager::DispatchEvent(report);
    }
    GlobalData::UserProfile = profile;
    GameSocialAccountUtils::UpdateSocialAccounts(*profile);
    co_yield LoadSeams::SaveProfileRoutine(profile);

    LoadSeams::StartScheduledUpdates();
    // A profile can exist without a car, for example a new one; it goes to the claim screen
    // instead of the map.
    if (!profile->Cars.empty() && UiController::IsInstantiated()) {
        UiController::Instance()->ShowScreen(ScreenType::Map, {}, true);
    } else {
        ClaimFirstCar();
    }
    profile->prevLeagueIndex = LoadSeams::CurrentLeagueIndex();
    UpdateRestoreTimers();
    isInitialized = true;
    loading_ = false;
}
