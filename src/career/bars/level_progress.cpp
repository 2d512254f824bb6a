/** @file level_progress.cpp Level progress from the experience and the level records. */
#include "career/bars/level_progress.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"

LevelProgress PlayerLevelProgress(UserData& profile) {
    const int experience = UserProfileExtensions::GetResource(profile, "xp");
    const PlayerLevelConfig* current = ConfigurationsExtensions::GetLevelCurrent(profile);
    const PlayerLevelConfig* next = ConfigurationsExtensions::GetLevelNext(profile);
    if (!current) return {};
    LevelProgress result{current->index, 1};
    // Two records sharing a threshold leave nothing to divide: the level counts as full.
    if (next && next != current && next->minExp > current->minExp)
        result.progress = std::clamp(static_cast<float>(experience - current->minExp) /
                                         static_cast<float>(next->minExp - current->minExp),
                                     0.0f, 1.0f);
    return result;
}
