/** @file load_seams.cpp The game load's calls into its neighbours, and stand-ins for those not built yet. */
#include "app/load_seams.h"

#include "career/user_shedulled_updates_manager.h"
#include "config/league_records.h"
#include "garage/state/car_context_manager.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_save.h"

namespace LoadSeams {

// Hands each call of the game load on to the subsystem that does the work, keeping no state and
// adding only checks for a manager or league that is not there.
std::optional<std::string> SaveProfile(const std::shared_ptr<UserData>& profile) {
    return UserProfileExtensions::SaveProfile(profile);
}

engine::Routine SaveProfileRoutine(std::shared_ptr<UserData> profile) {
    return UserProfileExtensions::SaveProfileRoutine(std::move(profile));
}

void ValidateQuests(UserData& profile, int addCount) { UserProfileExtensions::ValidateQuests(profile, addCount); }

// A start requested before the manager exists is dropped, not remembered for later.
void StartScheduledUpdates() {
    if (UserShedulledUpdatesManager::IsInstantiated()) UserShedulledUpdatesManager::Instance()->StartUpdating();
}

void CancelScheduledUpdates() {
    if (UserShedulledUpdatesManager::IsInstantiated()) UserShedulledUpdatesManager::Instance()->StopUpdating();
}

int CurrentLeagueIndex() {
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    // No current league also gives 0, so a caller cannot tell it from a league whose index is 0.
    return league ? league->index : 0;
}
void ClearCarContexts() {
    if (CarContextManager::IsInstantiated()) CarContextManager::Instance()->ClearCars();
}

}  // namespace LoadSeams
