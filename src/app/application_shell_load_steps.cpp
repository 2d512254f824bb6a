/** @file application_shell_load_steps.cpp What the loads and the restore share: the retry, the dialogs, new profiles, the save folder and the timer checks. */
#include "app/application_shell_load_steps.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/application_shell.h"
#include "app/load_seams.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/file_utils.h"
#include "garage/rules/car_fuel_utils.h"
#include "garage/rules/promo_car_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_constants.h"
#include "server/network_manager.h"
#include "server/network_responses.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/loading_progress_event.h"
#include "ui/ui_controller.h"

namespace LoadSteps {
namespace {

constexpr const char* kConfigVersionKey = "configurationVersion";

// Chooses between the two uid fields of a profile. Without a network manager it answers true, so
// NetworkUid and SetNetworkUid then both use IdRelease.
bool IsRelease() {
    auto* network = NetworkManager::InstanceIfAny();
    return !network || network->isRelease;
}

// Gives UTC time as a fixed 16 characters, well inside the buffer. Fixed width makes the names
// sort by time, and there is no colon to trouble a file name.
std::string DateStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(DateTime::UtcNow().ToTimePoint());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

}  // namespace

void Progress(int percent) {
    LoadingProgressEvent progress(percent);
    EventManager::DispatchEvent(progress);
}

// Empty stands for no profile, no data or no uid alike; the callers treat all three as a player
// never bound to the server.
std::string NetworkUid(const std::shared_ptr<UserData>& profile) {
    if (!profile || !profile->UserProfileData) return {};
    const auto& id = IsRelease() ? profile->UserProfileData->IdRelease : profile->UserProfileData->IdDebug;
    return id.value_or(std::string());
}

void SetNetworkUid(UserData& profile, const std::string& uid) {
    if (!profile.UserProfileData) return;
    (IsRelease() ? profile.UserProfileData->IdRelease : profile.UserProfileData->IdDebug) = uid;
}

std::string ApiVersion() {
    auto* network = NetworkManager::InstanceIfAny();
    return network ? network->apiVersion : NetworkManager::kDefaultApiVersion;
}

// A missing or unreadable version counts as 1, so such a stored configuration is replaced as soon
// as the server announces 2 or more.
int ConfigVersionOf(const Configurations& config) {
    auto it = config.Constants_dic.find(kConfigVersionKey);
    if (it == config.Constants_dic.end()) return 1;
    return ConfigText::ParseInt(it->second).value_or(1);
}

// Only an absent key gives nullopt; a parameter that is present but empty is returned as it is.
std::optional<std::string> TextParam(const ResponseGetParameters& answer, const std::string& key) {
    auto it = answer.params.find(key);
    if (it != answer.params.end()) return it->second;
    Console::Error("(ApplicationManager) the server's answer has no parameter \"" + key + "\"", ConsoleChannelType::Network);
    return std::nullopt;
}

std::optional<int> IntParam(const ResponseGetParameters& answer, const std::string& key) {
    auto text = TextParam(answer, key);
    // The missing key has already been logged by TextParam, so each failure is reported once.
    if (!text) return std::nullopt;
    if (auto n = ConfigText::ParseInt(*text)) return *n;
    Console::Error("(ApplicationManager) the server's parameter \"" + key + "\" is not a whole number: \"" + *text + "\"",
                   ConsoleChannelType::Network);
    return std::nullopt;
}

// Sends one request, or two when the server does not know the uid. The caller must still check
// answer, which can be empty or hold a failed status after either request.
engine::Routine AuthenticateUid(std::string& uid, std::optional<ResponseAuth>& answer) {
    auto auth = NetworkUtils::Authenticate(uid.empty() ? std::nullopt : std::optional<std::string>(uid));
    co_yield auth->Wait();
    answer = auth->Result();
    // With an empty uid the request was already one for a new player, so there is nothing
    // different left to ask.
    if (uid.empty() || !answer || answer->status != NetworkConstants::RESPONSE_STATUS_PLAYER_ID_NOT_FOUND) co_return;
    // Asking again with the same uid would get the same answer for ever.
    Console::Log("(ApplicationManager) The server does not know uid " + uid + ", authenticating as a new player",
                 ConsoleChannelType::Default);
    // Clears the caller's variable as well, which is how LoadAttemptOnline learns that the local
    // profile no longer belongs to any known uid.
    uid.clear();
    auth = NetworkUtils::Authenticate(std::nullopt);
    co_yield auth->Wait();
    answer = auth->Result();
}

// The current screen's routines are stopped by a call of their own, so this has to run before
// CloseScreens, while there is still a current screen to ask.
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

// Needs a profile whose UserProfileData is set, as it is read unchecked. Missing game settings
// give empty texts, and an undecided IsIAPOffers is reported as "NULL", apart from "False".
void DispatchInitEvent(UserData& profile) {
    auto* settings = GlobalData::GameSettings.get();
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

}  // namespace LoadSteps

using namespace LoadSteps;

// Finishes when the dialog closes, or after the pause when none could be shown, so callers can
// loop on it without caring which happened.
engine::Routine ApplicationShell::ShowErrorAndWait(const char* dialogName) {
    DialogController* dialog = nullptr;
    if (UiController::IsInstantiated()) {
        auto* ui = UiController::Instance();
        dialog = ui->ShowDialog<DialogController>(dialogName, ui->AlwaysOverlayParent(), "");
    }
    if (dialog) {
        co_yield dialog->Wait();
    } else {
        // Nobody could close a dialog: a second between tries, so the server is not asked every frame.
        co_yield engine::WaitForSecondsRealtime(1);
    }
}

// Has no limit on tries: it ends only when a try reports Answered or Ended. The tries run one
// after another, each awaited to its end, so they can share the caller's state without
// overlapping.
engine::Routine ApplicationShell::RetryOnline(std::function<engine::Routine(Attempt&)> attempt, Attempt& outcome) {
    // A network manager made in this frame reports its connection only from its first update.
    if (!NetworkUtils::IsConnected()) co_yield nullptr;
    for (;;) {
        if (!NetworkUtils::IsConnected()) {
            co_yield ShowErrorAndWait(DialogNameConstants::ERROR_INTERNET_DISABLED);
            // Goes back to the connection check instead of on to a try, so closing the dialog
            // while still offline shows it again.
            continue;
        }
        // A try signals failure by returning without touching outcome, so the value must be Failed
        // beforehand, whatever the caller put in.
        outcome = Attempt::Failed;
        co_yield attempt(outcome);
        if (outcome != Attempt::Failed) co_return;
        // A try that failed because the connection went is told by the check above, alone.
        if (NetworkUtils::IsConnected()) co_yield ShowErrorAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT);
    }
}

// The order matters: profiles are renamed, the configuration is read into memory, the folder is
// cleared, and only then are settings and configuration written back. Reading after the clearing
// could find nothing to restore.
void ApplicationShell::ClearSaveFolderKeepingProfile() {
    // The profiles go aside first, so no clearing ever loses the only copy of a player's game.
    const std::string stamp = DateStamp();
    for (const std::string& path : {GlobalSettings::PATH_SAVE_PROFILE, GlobalSettings::PATH_SAVE_PROFILE_BACKUP}) {
        std::error_code ec;
        // The error_code forms do not throw, so a missing main file or backup is simply passed
        // over and the other is still handled.
        if (!std::filesystem::exists(path, ec)) continue;
        const std::string aside = path + "." + stamp + GlobalData::kReplacedSuffix;
        std::filesystem::rename(path, aside, ec);
        if (ec) Console::Error("(ApplicationManager) " + path + " cannot be kept aside: " + ec.message());
    }
    // The stored configuration belongs to no player: it outlives the clearing, as the settings do.
    const auto config = engine::ReadFile(GlobalSettings::PATH_CONFIG_LOADED);
    GlobalData::ClearSaveFolder();
    // Written from memory, so it must follow the clearing to survive it.
    GlobalData::SaveSettings();
    // With no stored configuration beforehand nothing is written, and the next online load
    // downloads one.
    if (config && !engine::WriteFileAtomic(GlobalSettings::PATH_CONFIG_LOADED, *config))
        Console::Warning("(ApplicationManager) the configuration cannot be stored again in " +
                         GlobalSettings::PATH_CONFIG_LOADED);
}

// Clears the save folder as a side effect, so it is to be called only once no other profile will
// be used. The result is neither published nor saved here; both loads do that afterwards.
std::shared_ptr<UserData> ApplicationShell::CreateNewProfile() {
    ClearSaveFolderKeepingProfile();
    auto profile = std::make_shared<UserData>();
    profile->UserProfileData->LastGameClientVersion = clientVersion;
    // Without a configuration the profile gets no starting resources, which is why the loads
    // settle the configuration first.
    if (GlobalData::Configurations)
        for (const auto& row : GlobalData::Configurations->ResourcesDefault)
            UserProfileExtensions::AddResource(*profile, row.id, row.amount, "new_game", "na");
    LoadSeams::ValidateQuests(*profile, 99);
    return profile;
}

// Does nothing without an interface or a configuration; the loads still finish in that case, with
// no screen shown.
void ApplicationShell::ClaimFirstCar() {
    if (!UiController::IsInstantiated() || !GlobalData::Configurations) return;
    const CarConfig* first = ConfigurationsExtensions::GetFirstCarConfig(GlobalData::Configurations->Cars);
    // The screen receives one text made of id and price: a car "car_a" gives "car_a:free". If the
    // configuration has no first car, the id part is empty.
    const std::string data = (first ? first->id : std::string()) + ":free";
    UiController::Instance()->ShowScreen(ScreenType::CarClaim, std::any(data), false);
}

// Keeps itself going: each check queues the next after the delay that CheckRestoreFuel returns, so
// a result of 30 means another check 30 game seconds later. Without a profile nothing is queued
// and the chain ends until UpdateRestoreTimers starts it again.
void ApplicationShell::CheckToRestoreFuel() {
    auto profile = GlobalData::UserProfile;
    if (!profile) return;
    const float seconds = CarFuelUtils::CheckRestoreFuel(profile->Cars);
    // The profile is not captured but looked up anew at each check, so one replaced meanwhile is
    // picked up. Capturing this is fine because the queue is a member and goes with the shell.
    Invoke([this] { CheckToRestoreFuel(); }, seconds);
}

// Chained like the fuel check but with its own delay, so the two run at different paces.
void ApplicationShell::ChechToUpdatePromoCar() {
    if (!GlobalData::UserProfile) return;
    const float seconds = PromoCarUtils::ChechUpdatePromoCar();
    Invoke([this] { ChechToUpdatePromoCar(); }, seconds);
}

// Call it once GlobalData::UserProfile is set, as both loads do near their end; earlier, both
// checks return and no timer starts.
void ApplicationShell::UpdateRestoreTimers() {
    CheckToRestoreFuel();
    ChechToUpdatePromoCar();
}
