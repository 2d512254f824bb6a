/** @file application_manager.cpp The start sequence and the promotion request. */
#include "app/application_manager.h"

#include <charconv>
#include <clocale>
#include <locale>

#include "app/build_settings.h"
#include "app/client_version.h"
#include "app/console.h"
#include "app/event_manager.h"
#include "app/global_data.h"
#include "app/global_settings.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "services/game_social_account_utils.h"
#include "services/permissions_rationale_dialog.h"
#include "services/tarvo_notification_manager.h"
#include "ui/loading_progress_event.h"
#include "ui/splash_screen_controller.h"

namespace {

constexpr const char* kStorageWriteAsked = "StorageWriteAsked";

// Systems whose storage permission needs asking for, and a rationale when refused.
bool NeedsStorageRationale(const std::string& os) {
    // Plain substring tests, case-sensitive: "Android OS 7.1 / API-25" matches on "API-25".
    for (const char* marker : {"API-23", "API-24", "API-25", "Android 6", "Android 7", "OS 6", "OS 7"})
        if (os.find(marker) != std::string::npos) return true;
    return false;
}

// Numbers read and written by the game use "." whatever the device's language.
void UsePointDecimalSeparator() {
    // Sets the C library's number format; the C++ global locale below is a separate setting, used
    // by streams created afterwards.
    std::setlocale(LC_NUMERIC, "C");
    try {
        // Keeps the device's locale for everything except numbers. std::locale("") throws when the
        // environment names a locale the system lacks, and then the classic locale is used for all
        // categories.
        std::locale::global(std::locale(std::locale(""), std::locale::classic(), std::locale::numeric));
    } catch (const std::runtime_error&) {
        std::locale::global(std::locale::classic());
    }
}

// std::to_chars ignores the locale and gives the shortest text that reads back as the same float,
// so 1.23456789 becomes "1.2345679". The cast to float is what keeps the text short.
std::string FormatSeconds(double seconds) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(seconds));
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Adding and removing the listener both build their handler here, so they name the same object and
// method.
Events::EventHandler SaveGameHandler(ApplicationManager* manager) {
    return Events::EventHandler::Bind(manager, &ApplicationManager::OnSaveGameEvent);
}

}  // namespace

// The work is a routine because it has to wait across frames for the permission and the splash
// screen.
void ApplicationManager::Start() { engine::Component::StartRoutine(StartSequence()); }

engine::Routine ApplicationManager::StartSequence() {
    auto& engine = engine::Engine::Current();

    TarvoNotificationManager::CancelAll();
    GlobalSettings::Initialize();
    // Comes before the version parsing and the settings load, so both run with "." as the decimal
    // separator.
    UsePointDecimalSeparator();
    clientVersion = ParseClientVersion(engine.device().applicationVersion);
    GameSocialAccountUtils::SetSocialPlatform(socialPlatform);

    co_yield StoragePermissionRoutine();

    engine.device().sleepTimeout = engine::Device::kNeverSleep;
    GlobalData::LoadSettings();

    while (!SplashScreenController::IsInstantiated()) co_yield nullptr;
    // Instance() is used only after the loop above has seen the splash screen exist.
    SplashScreenController::Instance()->ShowGameLoad();
    LoadingProgressEvent progress(5);
    EventManager::DispatchEvent(progress);

    // Taken after the permission and splash screen waits, so the time logged at the end leaves
    // them out.
    const double startTime = engine::Time::RealtimeSinceStartup();
    // The callback holds a plain this pointer, so OnDestroy has to remove it before the object
    // goes away.
    logHook_ = engine::Log::AddThreadedCallback(
        [this](const std::string& text, const std::string& stack, engine::LogType type) { CaptureLogThread(text, stack, type); });
    EventManager::AddEventListener("SAVE_GAME", SaveGameHandler(this));
    timeScaleBeforePause = engine::Time::TimeScale();
    fixedDeltaTimeDefault = engine::Time::FixedDeltaTime();
    GlobalData::ShowDebugMenu = showDebugMenu;
    GlobalData::IsDebugLog = showDebugMenu;

    // Sign-in may answer after this object is destroyed; the handle then tests false and the
    // answer is dropped. The result itself is ignored, so LoadGame runs whether sign-in worked or
    // not.
    auto self = GetHandle<ApplicationManager>();
    GameSocialAccountUtils::AuthenticateOnLoad(
        [self](bool) {
            if (self) self->LoadGame();
        },
        signInInteractivity);

    Console::Log("[ApplicationManager] Start initialize " + FormatSeconds(engine::Time::RealtimeSinceStartup() - startTime),
                 ConsoleChannelType::Default);
    GetPromo();
}

// Asks for storage access in one of three ways: a plain request on systems without a marker, a
// delayed request once the rationale has been shown, or a request followed by the rationale
// window. A refusal does not stop the start sequence.
engine::Routine ApplicationManager::StoragePermissionRoutine() {
    auto& engine = engine::Engine::Current();
    auto& permissions = engine.permissions();
    const int asked = engine.preferences().GetInt(kStorageWriteAsked, 0);
    if (!NeedsStorageRationale(engine.device().operatingSystem)) {
        if (!permissions.HasUserAuthorizedPermission(kStoragePermission)) permissions.RequestUserPermission(kStoragePermission);
        co_return;
    }
    // A stored 1 means the rationale was shown on an earlier start, so the window is skipped and
    // the request is simply repeated after a second.
    if (asked != 0) {
        co_yield engine::WaitForSecondsRealtime(1);
        permissions.RequestUserPermission(kStoragePermission);
        co_return;
    }
    if (permissions.HasUserAuthorizedPermission(kStoragePermission)) co_return;
    permissions.RequestUserPermission(kStoragePermission);
    // Leaving here or just above keeps the stored flag at 0, so a later start without the
    // permission can still show the rationale.
    if (permissions.HasUserAuthorizedPermission(kStoragePermission)) co_return;

    auto& window = gameObject().AddComponent<PermissionsRationaleDialog>();
    window.Initialize(kStoragePermissionRationale, kStoragePermission);
    auto windowHandle = window.GetHandle<PermissionsRationaleDialog>();
    // Ends when the permission is granted, the window closes or the dialog is destroyed. The
    // handle is tested before WindowOpen is read through it.
    while (!permissions.HasUserAuthorizedPermission(kStoragePermission) && windowHandle && windowHandle->WindowOpen)
        co_yield nullptr;
    // Written however the wait ended, since it records that the rationale was shown and not what
    // the player chose.
    engine.preferences().SetInt(kStorageWriteAsked, 1);
    if (windowHandle) engine.Destroy(*windowHandle);
}

void ApplicationManager::OnDestroy() {
    // 0 means no callback was registered, as when the object is destroyed before StartSequence
    // gets that far.
    if (logHook_) engine::Log::RemoveThreadedCallback(logHook_);
    logHook_ = 0;
    EventManager::RemoveEventListener("SAVE_GAME", SaveGameHandler(this));
    Singleton::OnDestroy();
}

void ApplicationManager::LoadGame() { Console::Log("(ApplicationManager) LoadGame"); }

void ApplicationManager::CaptureLogThread(const std::string& text, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Exception || type == engine::LogType::Error)
        Console::Error("[ApplicationManager] engine reported: " + text);
}

// Only raises the flag; no saving happens in this handler.
void ApplicationManager::OnSaveGameEvent(Events::Event&) {
    isSaveProfile = true;
    Console::Log("[ApplicationManager] save pending");
}

void ApplicationManager::GetPromo() {
    Wendra::Promo::Data data;
    data.gameID = BuildSettings::kPromoGameId;
    data.port = BuildSettings::kPromoPortId;
    data.provider = BuildSettings::kPromoProviderId;
    data.gameVer = engine::Engine::Current().device().applicationVersion;
    auto self = GetHandle<ApplicationManager>();
    // The handle guards against an answer that arrives after this object is gone.
    data.userCB = [self](const std::vector<Wendra::Promo::Item>& items) {
        if (self) self->PromoCB(items);
    };
    Wendra::Promo::Get(std::move(data));
}

// Turns each item into a product id: the text picks the discount list and the id picks the place
// in it. Id "2" with text "30%" gives "bankitem_gold_3_d1". Each call appends to promoIDs, so a
// repeated answer adds its entries again.
void ApplicationManager::PromoCB(const std::vector<Wendra::Promo::Item>& items) {
    for (const auto& item : items) {
        engine::Log::Info("id = " + item.id + " text = " + item.text);
        if (item.text.empty()) {
            // An item without text still adds an empty string, so readers of promoIDs must expect
            // empty entries.
            promoIDs.emplace_back();
            continue;
        }
        int n = 0;
        auto [end, ec] = std::from_chars(item.id.data(), item.id.data() + item.id.size(), n);
        // The whole id has to be a number: "2x" parses as 2 but stops early and is skipped.
        if (ec != std::errc() || end != item.id.data() + item.id.size()) continue;
        const std::array<std::string, 5>* tier = nullptr;
        // The first match wins, so a text holding both "30" and "50" takes the first list.
        if (item.text.find("30") != std::string::npos) {
            tier = &purchaseIDs_d1;
        } else if (item.text.find("50") != std::string::npos) {
            tier = &purchaseIDs_d2;
        } else if (item.text.find("70") != std::string::npos) {
            tier = &purchaseIDs_d3;
        }
        // Ids count from 1 while the array counts from 0; 0, 6 and negative ids are skipped.
        if (!tier || n < 1 || n > static_cast<int>(tier->size())) continue;
        promoIDs.push_back((*tier)[static_cast<std::size_t>(n - 1)]);
    }
}
