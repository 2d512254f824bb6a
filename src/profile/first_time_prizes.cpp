/** @file first_time_prizes.cpp A won tour mission's one-time prizes, kept in the profile until they are paid. */
#include "profile/first_time_prizes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/console.h"
#include "profile/user_profile_extensions_resources.h"

namespace FirstTimePrizes {

// Keeps the prizes still owed as a plain list in the profile: `Reserve` appends, `Take` strikes
// one off and `PayPending` pays the rest. Equal prizes stay separate entries, so two equal ones
// need two calls of `Take`.
void Reserve(DataModel::ProfileData& profile, const std::vector<ResourceItem>& prizes) {
    auto& record = profile.ReservedFirstTimePrizes;
    record.insert(record.end(), prizes.begin(), prizes.end());
}

bool Take(DataModel::ProfileData& profile, const ResourceItem& prize) {
    auto& record = profile.ReservedFirstTimePrizes;
    const auto it = std::find(record.begin(), record.end(), prize);
    if (it == record.end()) return false;
    record.erase(it);
    return true;
}

std::vector<ResourceItem> PayPending(UserData& user) {
    if (!user.UserProfileData) return {};
    // The record is emptied before the first prize is added, so a prize already in hand cannot be
    // taken or paid again from the record, and the loop runs over a list of its own.
    std::vector<ResourceItem> pending = std::exchange(user.UserProfileData->ReservedFirstTimePrizes, {});
    for (const auto& prize : pending) {
        Console::Warning("[FirstTimePrizes] the one-time prize " + prize.Id + ":" + std::to_string(prize.Amount) +
                         " of a won mission was never paid by its dialog: it is paid now");
        UserProfileExtensions::AddResource(user, prize, "race", "na");
    }
    return pending;
}

}  // namespace FirstTimePrizes
