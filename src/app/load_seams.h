/** @file load_seams.h Stand-ins for the operations of subsystems that the game load calls and that are not built yet. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routine.h"

struct UserData;

/// The load's calls into its neighbours, in one place. Those not marked SEAM forward to the real
/// operations; every one marked SEAM stands in for an operation that another subsystem will
/// provide under the name in its comment, and the real one replaces it here.
namespace LoadSeams {

/// UserProfileExtensions::SaveProfile: stamps `Updated` and writes the profile synchronously;
/// the failure text (already localised) or none.
std::optional<std::string> SaveProfile(const std::shared_ptr<UserData>& profile);
/// UserProfileExtensions::SaveProfileRoutine: the same write on a worker while the routine waits;
/// a failure becomes a game error event.
engine::Routine SaveProfileRoutine(std::shared_ptr<UserData> profile);
/// UserProfileExtensions::ValidateQuests with an add count.
void ValidateQuests(UserData& profile, int addCount);
/// UserShedulledUpdatesManager::StartUpdating, when the manager exists.
void StartScheduledUpdates();
/// UserShedulledUpdatesManager: cancels its pending delayed calls, when the manager exists.
void CancelScheduledUpdates();
/// LeagueUtils::GetCurrentLeague().index.
int CurrentLeagueIndex();
/// CarContextManager::ClearCars, when the manager exists.
void ClearCarContexts();

}  // namespace LoadSeams
