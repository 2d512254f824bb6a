/** @file boosters_utils.cpp Booster state. */
#include "economy/boosters_utils.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace BoostersUtils {

// Decides whether a booster in the player's profile is in force, and removes boosters from that
// profile. CheckActiveBooster matches the held entry with its configuration record by id, and it
// is more than a query: it may delete an expired entry or reset the daily count, and either change
// dispatches SAVE_GAME. The DeleteBooster overloads differ in how they find the entry, by id or by
// address.
bool CheckActiveBooster(std::string_view boosterId) {
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    if (!config || !user || !user->UserProfileData) return false;
    auto& boosters = user->UserProfileData->Boosters;
    auto held = std::find_if(boosters.begin(), boosters.end(), [&](const auto& b) { return b.Id == boosterId; });
    if (held == boosters.end()) return false;
    auto record = std::find_if(config->Boosters.begin(), config->Boosters.end(),
                               [&](const auto& b) { return b.id == boosterId; });
    if (record == config->Boosters.end()) return false;
    const DateTime now = GameDateTime::UtcNow();
    // At exactly its end the booster is still in force.
    if (held->Started + TimeSpan::FromSeconds(record->duration) < now) {
        // The erase makes held unusable, so the function returns at once.
        DeleteBooster(&*held);
        return false;
    }
    // A limit of zero or less means no daily limit. With a limit of 3, counts 0 to 2 pass and 3
    // fails.
    if (record->valueToDay > 0) {
        // The count is reset by the first check after the daily reset. Storing the current time
        // keeps later checks from resetting it again that day.
        if (held->LastUpdate < GameDateTime::GetLastDayResetTime()) {
            held->UsedInDay = 0;
            held->LastUpdate = now;
            EventManager::DispatchEvent("SAVE_GAME");
        }
        return held->UsedInDay < record->valueToDay;
    }
    return true;
}

void DeleteBooster(std::string_view boosterId) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    auto& boosters = user->UserProfileData->Boosters;
    auto first = std::find_if(boosters.begin(), boosters.end(), [&](const auto& b) { return b.Id == boosterId; });
    if (first == boosters.end()) return;
    boosters.erase(first);
    EventManager::DispatchEvent("SAVE_GAME");
}

void DeleteBooster(const DataModel::BoosterData* data) {
    const auto& user = GlobalData::UserProfile;
    if (!data || !user || !user->UserProfileData) return;
    auto& boosters = user->UserProfileData->Boosters;
    // Addresses are compared, so a copy with equal fields matches nothing.
    auto found = std::find_if(boosters.begin(), boosters.end(), [&](const auto& b) { return &b == data; });
    if (found == boosters.end()) return;
    boosters.erase(found);
    EventManager::DispatchEvent("SAVE_GAME");
}

}  // namespace BoostersUtils
