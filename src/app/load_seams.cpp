/** @file load_seams.cpp Least stand-ins for what the game load needs of subsystems not built yet. */
#include "app/load_seams.h"

#include "app/console.h"
#include "app/do_in_background.h"
#include "app/event_manager.h"
#include "app/game_error_event.h"
#include "app/global_data.h"
#include "engine/time.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"

namespace LoadSeams {

namespace {

void Stamp(UserData& profile) {
    if (!profile.UserProfileData) return;
    DateTime now = GameDateTime::UtcNow();
    now.Ticks -= now.Ticks % DateTime::TicksPerSecond;
    profile.UserProfileData->Updated = now;
}

}  // namespace

std::optional<std::string> SaveProfile(const std::shared_ptr<UserData>& profile) {
    if (!profile) return std::nullopt;
    Stamp(*profile);
    if (auto failure = GlobalData::SaveProfile(profile)) return failure->Localize();
    return std::nullopt;
}

engine::Routine SaveProfileRoutine(std::shared_ptr<UserData> profile) {
    if (!profile) co_return;
    Stamp(*profile);
    const double started = engine::Time::RealtimeSinceStartup();
    auto failure = std::make_shared<std::optional<LocalizableText>>();
    DoInBackground worker([profile, failure] { *failure = GlobalData::SaveProfile(profile); });
    co_yield worker;
    Console::Log("[Global Data] Save LOCAL profile " + std::to_string(engine::Time::RealtimeSinceStartup() - started) + "s",
                 ConsoleChannelType::Default);
    if (*failure) {
        GameErrorEvent error((*failure)->Localize(), (*failure)->techInfo);
        EventManager::DispatchEvent(error);
    }
}

void ValidateQuests(UserData&, int) {}
void StartScheduledUpdates() {}
void CancelScheduledUpdates() {}
float CheckRestoreFuel(UserData&) { return 9999; }
float ChechUpdatePromoCar() { return 9999; }
int CurrentLeagueIndex() { return 0; }
void UpdateSocialAccounts(UserData&) {}
void OpenGameStorePage() { Console::Info("[GameSocialAccountUtils] open the game's store page"); }
void ClearCarContexts() {}
void ResetInterstitialCounter() {}
void SetAnalyticsUserData(bool) {}
void PauseRunningRace() {}

}  // namespace LoadSeams
