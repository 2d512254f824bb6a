/** @file application_shell.cpp Start-up, saving, pause, focus and quit, and the recovery from unhandled errors. */
#include "app/application_shell.h"

#include <charconv>
#include <clocale>
#include <locale>

#include "app/build_settings.h"
#include "app/load_seams.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/main_thread_queue.h"
#include "engine/time.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "race/screens/race_screen_controller.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "services/permissions_rationale_dialog.h"
#include "services/tarvo_notification_manager.h"
#include "state/client_version.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "state/localization_manager.h"
#include "ui/error_dialog_controller.h"
#include "ui/loading_progress_event.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Set to 1 once the rationale window has been shown, so StoragePermissionRoutine shows it a single
// time and later starts go straight to the system request.
constexpr const char* kStorageWriteAsked = "StorageWriteAsked";

// Systems whose storage permission needs asking for, and a rationale when refused.
bool NeedsStorageRationale(const std::string& os) {
    // Matches parts of the system's name, with case: "Android OS 7.1 / API-25" is caught by
    // "API-25". One hit is enough, so differently written names still match.
    for (const char* marker : {"API-23", "API-24", "API-25", "Android 6", "Android 7", "OS 6", "OS 7"})
        if (os.find(marker) != std::string::npos) return true;
    return false;
}

// Numbers read and written by the game use "." whatever the device's language.
void UsePointDecimalSeparator() {
    // This covers the C functions such as printf and strtod; the lines below cover C++ streams.
    // Without both, 1.5 could be written as "1,5" on some devices and not be read back.
    std::setlocale(LC_NUMERIC, "C");
    try {
        // Takes the device's locale but replaces its numeric part with the classic one. The
        // constructor throws when the system's locale name is not supported, and then the classic
        // locale serves for everything.
        std::locale::global(std::locale(std::locale(""), std::locale::classic(), std::locale::numeric));
    } catch (const std::runtime_error&) {
        std::locale::global(std::locale::classic());
    }
}

// to_chars ignores the locale and gives the shortest text that reads back as the same float, so
// 0.25 becomes "0.25". The cast to float keeps timing noise out of the log.
std::string FormatSeconds(double seconds) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(seconds));
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Start-up and OnDestroy both build the handler here, so the listener removed is the same binding
// as the one added.
Events::EventHandler SaveGameHandler(ApplicationShell* manager) {
    return Events::EventHandler::Bind(manager, &ApplicationShell::OnSaveGameEvent);
}

// The handle is tested when the routine first runs, which may be after the shell is gone; the
// routine then ends without saving.
engine::Routine ScheduledSaveOf(engine::Handle<ApplicationShell> self) {
    if (self) co_yield self->SaveAndSyncronizeShedulled();
}

}  // namespace

void ApplicationShell::Start() { engine::Component::StartRoutine(StartSequence()); }

engine::Routine ApplicationShell::StartSequence() {
    auto& engine = engine::Engine::Current();

    if (auto* notifications = TarvoNotificationManager::Find()) notifications->CancelAll();
    GlobalSettings::Initialize();
    UsePointDecimalSeparator();
    clientVersion = ParseClientVersion(engine.device().applicationVersion);
    GameSocialAccountUtils::SetSocialPlatform(socialPlatform);

    // Waits until the permission step has ended, so the settings below are not loaded while the
    // player is still being asked.
    co_yield StoragePermissionRoutine();

    engine.device().sleepTimeout = engine::Device::kNeverSleep;
    GlobalData::LoadSettings();

    while (!SplashScreenController::IsInstantiated()) co_yield nullptr;
    SplashScreenController::Instance()->ShowGameLoad();
    LoadingProgressEvent progress(5);
    EventManager::DispatchEvent(progress);

    const double startTime = engine::Time::RealtimeSinceStartup();
    // The hook is in place before sign-in and loading begin, so exceptions from them reach
    // HandleUnhandledError. The lambda holds a plain this, so the id is kept for OnDestroy to
    // remove it.
    logHook_ = engine::Log::AddThreadedCallback(
        [this](const std::string& text, const std::string& stack, engine::LogType type) { CaptureLogThread(text, stack, type); });
    EventManager::AddEventListener("SAVE_GAME", SaveGameHandler(this));
    // This static callback can outlive the shell, so it captures a handle and not this. OnDestroy
    // clears it as well.
    SplashScreenController::ScheduledSave = [self = GetHandle<ApplicationShell>()] { return ScheduledSaveOf(self); };
    timeScaleBeforePause = engine::Time::TimeScale();
    fixedDeltaTimeDefault = engine::Time::FixedDeltaTime();
    GlobalData::ShowDebugMenu = showDebugMenu;
    GlobalData::IsDebugLog = debugLog;

    auto self = GetHandle<ApplicationShell>();
    // The result of the sign-in is ignored: the game loads either way, and the load asks for the
    // sign-in state itself. The answer may come late, hence the handle.
    GameSocialAccountUtils::AuthenticateOnLoad(
        [self](bool) {
            if (self) self->LoadGame();
        },
        signInInteractivity);

    Console::Log("[ApplicationManager] Start initialize " + FormatSeconds(engine::Time::RealtimeSinceStartup() - startTime),
                 ConsoleChannelType::Default);
    GetPromo();
}

engine::Routine ApplicationShell::StoragePermissionRoutine() {
    auto& engine = engine::Engine::Current();
    auto& permissions = engine.permissions();
    const int asked = engine.preferences().GetInt(kStorageWriteAsked, 0);
    // Systems outside the list get a plain request, and start-up goes on without waiting for the
    // answer.
    if (!NeedsStorageRationale(engine.device().operatingSystem)) {
        if (!permissions.HasUserAuthorizedPermission(kStoragePermission)) permissions.RequestUserPermission(kStoragePermission);
        co_return;
    }
    // The rationale was shown at an earlier start, so this one just waits a second and asks the
    // system again.
    if (asked != 0) {
        co_yield engine::WaitForSecondsRealtime(1);
        permissions.RequestUserPermission(kStoragePermission);
        co_return;
    }
    if (permissions.HasUserAuthorizedPermission(kStoragePermission)) co_return;
    permissions.RequestUserPermission(kStoragePermission);
    if (permissions.HasUserAuthorizedPermission(kStoragePermission)) co_return;

    auto& window = gameObject().AddComponent<PermissionsRationaleDialog>();
    window.Initialize(kStoragePermissionRationale, kStoragePermission);
    auto windowHandle = window.GetHandle<PermissionsRationaleDialog>();
    // Ends when the permission is granted, the player closes the window, or the window is
    // destroyed. A refusal therefore does not block start-up.
    while (!permissions.HasUserAuthorizedPermission(kStoragePermission) && windowHandle && windowHandle->WindowOpen)
        co_yield nullptr;
    engine.preferences().SetInt(kStorageWriteAsked, 1);
    if (windowHandle) engine.Destroy(*windowHandle);
}

void ApplicationShell::OnDestroy() {
    // Removed first, because the callback uses this object through a plain pointer. An id of 0
    // means that start-up never got as far as adding the hook.
    if (logHook_) engine::Log::RemoveThreadedCallback(logHook_);
    logHook_ = 0;
    CancelInvoke();
    EventManager::RemoveEventListener("SAVE_GAME", SaveGameHandler(this));
    if (SplashScreenController::ScheduledSave) SplashScreenController::ScheduledSave = nullptr;
    ApplicationManager::OnDestroy();
}

void ApplicationShell::Update() {
    ApplicationManager::Update();
    if (delayedCalls_.empty()) return;
    const float now = engine::Time::TimeSinceStart();
    // Due calls are moved out of the list before any of them runs. A call such as
    // CheckToRestoreFuel adds itself again through Invoke, and growing the list while it is being
    // walked would break the walk.
    std::vector<std::function<void()>> due;
    std::erase_if(delayedCalls_, [&](DelayedCall& c) {
        if (c.dueTime > now) return false;
        due.push_back(std::move(c.call));
        return true;
    });
    for (auto& call : due) call();
}

// The delay is turned into a fixed due time that Update compares with the clock. At time 10 a
// delay of 2.5 is due at 12.5 and runs in the first update at or after that, so even a delay of 0
// waits for an update.
void ApplicationShell::Invoke(std::function<void()> call, float gameSeconds) {
    delayedCalls_.push_back({engine::Time::TimeSinceStart() + gameSeconds, std::move(call)});
}

// Start-up, restore and error recovery all come through here. Stopping the running routines first
// means that a second call replaces a load in progress, even when the caller is itself one of
// those routines.
void ApplicationShell::LoadGame() {
    Console::Log("(ApplicationManager) LoadGame");
    StopAllRoutines();
    // Left running, they would tick on the old profile while the new one loads.
    LoadSeams::CancelScheduledUpdates();
    loading_ = true;
    StartRoutine(isOnline ? LoadGameRoutineOnline() : LoadGameRoutineOffline());
}

void ApplicationShell::QuitApplication() { engine::Engine::Current().Quit(); }

// --- saving -------------------------------------------------------------------------------------

void ApplicationShell::OnSaveGameEvent(Events::Event&) { isSaveProfile = true; }

// Each pass with a pending request is counted, and the write happens when the count reaches
// saveSignalCount. With 3, two passes clear the flag and return, and the third one writes.
engine::Routine ApplicationShell::SaveAndSyncronizeShedulled() {
    if (!isSaveProfile) co_return;
    isSaveProfile = false;
    if (++savedCount < saveSignalCount) co_return;
    co_yield LoadSeams::SaveProfileRoutine(GlobalData::UserProfile);
    // Reset after the write has finished. If the routine is stopped during it, the count stays at
    // the limit and the next request writes at once.
    savedCount = 0;
}

engine::Routine ApplicationShell::SaveAndSyncronize() {
    // Cleared before the write: a "SAVE_GAME" during it stays pending for the next save.
    isSaveProfile = false;
    co_yield LoadSeams::SaveProfileRoutine(GlobalData::UserProfile);
}

void ApplicationShell::SaveOnLeave(const char* when) {
    // Saves whether or not a request is pending. Success restarts the count if one was; failure
    // sets the flag, so a later scheduled pass tries again.
    const bool wasPending = isSaveProfile;
    isSaveProfile = false;
    if (auto error = LoadSeams::SaveProfile(GlobalData::UserProfile)) {
        isSaveProfile = true;
        Console::Error(std::string("(ApplicationManager) save on ") + when + " failed: " + *error, ConsoleChannelType::Default);
    } else if (wasPending) {
        savedCount = 0;
    }
}

// --- pause, focus, quit -------------------------------------------------------------------------

void ApplicationShell::OnApplicationPause(bool paused) {
    Console::Log(std::string("(ApplicationManager) App Pause Status: <b>") + (paused ? "True" : "False") + "</b>",
                 ConsoleChannelType::Default);
    if (!paused) {
        if (freeSilversTimer > 0) StartAdsFreeSilversTimer(freeSilversTimer);
        if (isInitialized) {
            if (isOnline) {
                // Forced, because pauseStatus is updated only at the end of this function and
                // still says paused here.
                Restore(true);
            } else {
                if (auto* notifications = TarvoNotificationManager::Find()) notifications->CancelAll();
                GameDateTime::Initialize(DateTime::UtcNow());
                LoadSeams::StartScheduledUpdates();
                UpdateRestoreTimers();
            }
        }
    } else if (isInitialized) {
        if (auto* notifications = TarvoNotificationManager::Find()) notifications->SendAll();
        // Stamped before the save, so the stored profile carries the time of the pause. The
        // restore measures the length of the pause from it.
        if (GlobalData::UserProfile) GlobalData::UserProfile->AppPauseDate = DateTime::UtcNow();
        SaveOnLeave("pause");
        // Drops the delayed calls for the time in the background. UpdateRestoreTimers starts the
        // two checks again on resume.
        CancelInvoke();
    }
    pauseStatus = paused;
}

void ApplicationShell::OnApplicationFocus(bool focused) {
    Console::Log(std::string("(ApplicationManager) App Focus: <b>") + (focused ? "True" : "False") + "</b>",
                 ConsoleChannelType::Default);
    if (focused && freeSilversTimer > 0) StartAdsFreeSilversTimer(freeSilversTimer);
    // Losing focus pauses a race but does not save; saving belongs to the pause and quit handlers.
    if (!focused) RaceScreenController::PauseOnFocusLoss();
}

void ApplicationShell::OnApplicationQuit() {
    if (!isInitialized) return;
    if (auto* notifications = TarvoNotificationManager::Find()) notifications->SendAll();
    if (GlobalData::UserProfile) {
        // Sent before the save, so that what listeners change in the profile is still part of the
        // write.
        EventManager::DispatchEvent("ON_BEFORE_SAVE_ON_QUIT");
        SaveOnLeave("quit");
    }
    CancelInvoke();
}

// --- unhandled errors ---------------------------------------------------------------------------

void ApplicationShell::CaptureLogThread(const std::string& text, const std::string& stack, engine::LogType type) {
    if (type != engine::LogType::Exception) return;
    auto self = GetHandle<ApplicationShell>();
    // Exceptions can be logged on any thread, while the recovery touches UI and routines. The
    // texts are copied into the lambda, which runs later on the main thread and does nothing if
    // the shell is gone.
    engine::MainThreadQueue::Post([self, text, stack] {
        if (self) self->HandleUnhandledError(text, stack);
    });
}

void ApplicationShell::HandleUnhandledError(const std::string& text, const std::string& stack) {
    const bool hasUi = UiController::IsInstantiated();
    // While the dialog is open, further errors are dropped, so one fault that repeats each frame
    // does not stack dialogs or reports.
    if (hasUi && errorDialog && errorDialog->IsOpened()) return;
    Console::UnhandledError("Unhandled EXCEPTION:" + text + "\n" + stack, ConsoleChannelType::Default);
    LogAppBasicEvent report(LogAppEventType::UnhandledError, 0.f, {{"error_info", text}}, {{"stack", stack}});
    EventManager::DispatchEvent(report);
    if (!hasUi) {
        // Nobody could close a dialog: go straight to a new load rather than hang.
        LoadGame();
        return;
    }
    ErrorDialogController* dialog =
        UiController::Instance()->ShowErrorDialog(LocalizationManager::Get("error_unknown"), text + "\n" + stack);
    errorDialog = dialog ? dialog->GetHandle<DialogController>() : engine::Handle<DialogController>{};
    // Stops what may have caused the error, before the waiting routine below is started; in the
    // other order that routine would be stopped too.
    StopAllRoutines();
    LoadingProgressEvent progress(15);
    EventManager::DispatchEvent(progress);
    if (!dialog) {
        LoadGame();
        return;
    }
    auto self = GetHandle<ApplicationShell>();
    // The new load begins once the player closes the dialog.
    StartRoutine(RoutineUtils::Then(dialog->Wait(), [self] {
        if (self) self->LoadGame();
    }));
}

void ApplicationShell::GetPromo() {
    Wendra::Promo::Data data;
    data.gameID = BuildSettings::kPromoGameId;
    data.port = BuildSettings::kPromoPortId;
    data.provider = BuildSettings::kPromoProviderId;
    data.gameVer = engine::Engine::Current().device().applicationVersion;
    auto self = GetHandle<ApplicationShell>();
    // The answer can arrive after the shell is destroyed, so the callback goes through a handle.
    data.userCB = [self](const std::vector<Wendra::Promo::Item>& items) {
        if (self) self->PromoCB(items);
    };
    Wendra::Promo::Get(std::move(data));
}

void ApplicationShell::PromoCB(const std::vector<Wendra::Promo::Item>& items) {
    for (const auto& item : items) {
        engine::Log::Info("id = " + item.id + " text = " + item.text);
        // An item without text still adds an empty entry to promoIDs.
        if (item.text.empty()) {
            promoIDs.emplace_back();
            continue;
        }
        int n = 0;
        auto [end, ec] = std::from_chars(item.id.data(), item.id.data() + item.id.size(), n);
        // The whole id has to be a number: "3" passes, while "3a" stops before its end and is
        // skipped.
        if (ec != std::errc() || end != item.id.data() + item.id.size()) continue;
        const std::array<std::string, 5>* tier = nullptr;
        // The first match wins, so a text with both "30" and "50" uses the first list. An id of
        // "3" with the text "-50%" gives the third entry of purchaseIDs_d2.
        if (item.text.find("30") != std::string::npos) {
            tier = &purchaseIDs_d1;
        } else if (item.text.find("50") != std::string::npos) {
            tier = &purchaseIDs_d2;
        } else if (item.text.find("70") != std::string::npos) {
            tier = &purchaseIDs_d3;
        }
        // Ids count from 1 and each list has five entries, so 0 and 6 are skipped, as is a text
        // with none of the three numbers.
        if (!tier || n < 1 || n > static_cast<int>(tier->size())) continue;
        promoIDs.push_back((*tier)[static_cast<std::size_t>(n - 1)]);
    }
}
