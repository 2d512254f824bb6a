/** @file arena_race_start.cpp The league buttons' quick race entry. */
#include "competition/arena/arena_race_start.h"

#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "state/global_data.h"

namespace ArenaRaceStart {

QuickRaceLaunchCopy ButtonCopy() { return QuickRaceLaunchCopy::HubSettings(); }
QuickRaceLaunchCopy StartButtonCopy() { return QuickRaceLaunchCopy::HubSettings(); }

bool Prepare(RaceOrigin& origin, ComplexityType& complexity) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return false;
    auto& profile = *user->UserProfileData;
    ++profile.SettingsRaceButtonStartCounter;
    // The difficulty rule reads the rotation index the origin rule has just saved.
    origin = RaceGenerators::GetSettingsRaceOrigin();
    complexity = RaceGenerators::GetSettingsRaceComplexity();
    profile.LastRaceOrigin = ConvertUtils::ConvertToString(origin);
    EventManager::DispatchEvent("SAVE_GAME");
    QuickRaceLauncher::MarkSeries(origin);
    return true;
}

}  // namespace ArenaRaceStart
