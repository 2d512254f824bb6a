/** @file user_profile_extensions_save.cpp Save entry points, the server identity and the running version. */
#include "profile/user_profile_extensions_save.h"

#include <cstdio>

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "state/application_manager.h"
#include "state/client_version.h"
#include "state/game_error_event.h"
#include "state/global_data.h"

namespace UserProfileExtensions {

namespace {

// Stamps the profile and hands it to the global save, either at once or through a background
// worker whose outcome is read later. The background path turns the profile into text on the
// calling thread and gives the worker only that text, the identity string and a shared slot for
// the error. The routine wraps this path for callers that wait over several frames. The rest picks
// the server identity, starts the passive reward timer and finds the running version.
void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

void Stamp(UserData& profile) {
    if (!profile.UserProfileData) return;
    const DateTime now = GameDateTime::UtcNow();
    // Drops the part below a second: 12:00:05.7 is stored as 12:00:05.
    profile.UserProfileData->Updated = DateTime(now.Ticks - now.Ticks % TimeSpan::TicksPerSecond, now.Kind);
}

// The space stays even when an id is missing, so two missing ids give a single space.
std::string UidOf(const UserData& profile) {
    const auto& data = profile.UserProfileData;
    return (data && data->IdRelease ? *data->IdRelease : std::string()) + " " +
           (data && data->IdDebug ? *data->IdDebug : std::string());
}

}  // namespace

std::optional<std::string> SaveProfileTask::Result() const {
    // The completion test comes first because the worker writes the slot without a lock.
    if (!IsCompleted() || !failure || !*failure) return std::nullopt;
    return (*failure)->Localize();
}

std::optional<std::string> SaveProfile(const std::shared_ptr<UserData>& profile) {
    if (!profile) return std::nullopt;
    Stamp(*profile);
    if (auto failure = GlobalData::SaveProfile(profile)) return failure->Localize();
    return std::nullopt;
}

SaveProfileTask SaveProfileAsync(const std::shared_ptr<UserData>& profile) {
    auto failure = std::make_shared<std::optional<LocalizableText>>();
    // A null profile still gets a worker, an empty one, so callers can wait for it as usual.
    if (!profile) return {DoInBackground([] {}), failure};
    Stamp(*profile);
    // Must happen before the worker starts: UserSaveData shares the live records, and the text is
    // what cuts the tie to them.
    auto document = std::make_shared<std::string>(SerializeExtensions::Serialize(UserSaveData(*profile)));
    const std::string uid = UidOf(*profile);
    // Captured by value, so text and slot survive even if the caller drops the task.
    DoInBackground worker([failure, document, uid] { *failure = GlobalData::SaveProfileDocument(*document, uid); });
    return {worker, failure};
}

engine::Routine SaveProfileRoutine(std::shared_ptr<UserData> profile) {
    const double started = engine::Time::RealtimeSinceStartup();
    SaveProfileTask task = SaveProfileAsync(profile);
    while (!task.IsCompleted()) co_yield nullptr;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", engine::Time::RealtimeSinceStartup() - started);
    Console::Log(std::string("[Global Data] Save LOCAL profile ") + seconds + "s");
    if (auto error = task.Result(); error && !error->empty()) {
        GameErrorEvent event(*error);
        EventManager::DispatchEvent(event);
    }
}

std::optional<std::string> GetNetworkUid(const UserData* profile) {
    // Calling an empty std::function throws, so the hook is tested before use.
    if (!profile || !profile->UserProfileData || !IsReleaseServer) return std::nullopt;
    const auto release = IsReleaseServer();
    if (!release) return std::nullopt;
    return *release ? profile->UserProfileData->IdRelease : profile->UserProfileData->IdDebug;
}

void CheckCarsPassiveReward(UserData& profile) {
    auto* data = profile.UserProfileData.get();
    if (!data || data->PassiveCarRewardTimerInitialized) return;
    // Set together with the start time, so later calls leave the running timer alone.
    data->PassiveCarRewardTimerInitialized = true;
    data->PassiveCarRewardTimer = GameDateTime::UtcNow();
    Save();
}

// Returns 0 when neither the manager nor the engine exists.
int RunningClientVersion() {
    if (ApplicationManager::IsInstantiated()) return ApplicationManager::Instance()->clientVersion;
    if (engine::Engine::Exists()) return ParseClientVersion(engine::Engine::Current().device().applicationVersion);
    return 0;
}

}  // namespace UserProfileExtensions
