/** @file donuts_challenge_prizes.cpp Paying a donuts challenge once. */
#include "race/screens/donuts/donuts_challenge_prizes.h"

#include <algorithm>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/screens/donuts/crate_opening_and_rewards_seam.h"
#include "state/global_data.h"

namespace DonutsChallengePrizes {

// Pays a won challenge in two stages: first the profile is changed and saved, then the dialogs are
// shown one by one. SplitPrizes parts the crates from the rest because the rest is credited here
// directly, while each crate goes through its own opening dialog. Everything up to the save runs
// without a wait, so the win is on record before the first dialog opens.
Split SplitPrizes(const std::vector<DataModel::Constants::ResourceItem>& prizes) {
    Split split;
    for (const auto& item : prizes)
        (item.Id.find("crate_") != std::string::npos ? split.crates : split.rest).push_back(item);
    return split;
}

engine::Routine Pay(DonutsData data) {
    if (!data.isChallenge) co_return;
    auto user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || !GlobalData::Configurations) co_return;
    DataModel::ProfileData& profile = *user->UserProfileData;
    auto& complete = profile.ChallengesComplete;
    // The recorded id is what makes a repeated win pay nothing, so this test has to come before
    // any credit.
    if (std::find(complete.begin(), complete.end(), data.id) != complete.end()) {
        Console::Log("[DonutsChallengePrizes] challenge " + std::to_string(data.id) +
                     " was won before: nothing paid");
        co_return;
    }
    const auto& challenges = GlobalData::Configurations->Challenge;
    const auto row = std::find_if(challenges.begin(), challenges.end(),
                                  [&](const ChallengeConfig& c) { return c.id == data.id; });
    if (row == challenges.end()) {
        Console::Error("[DonutsChallengePrizes] no Challenge row with id " +
                       std::to_string(data.id) + ": nothing paid");
        co_return;
    }
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    // Without a current league the prizes and crates of league index 1 are used.
    const int leagueIndex = league ? league->index : 1;
    const Split split = SplitPrizes(ConfigurationsExtensions::GetPrizes(*row, leagueIndex));

    // The rest is credited now; the dialog at the end receives the same list to show.
    UserProfileExtensions::AddResources(*user, split.rest, "race", "na");
    ++profile.ChallengesProgress;
    complete.push_back(data.id);
    EventManager::DispatchEvent("SAVE_GAME");

    for (const auto& crate : split.crates) {
        const LeagueCratesConfig* crateRow = ConfigurationsExtensions::GetLeagueCrate(crate.Id, leagueIndex);
        if (!crateRow) {
            Console::Error("[DonutsChallengePrizes] no LeagueCrates row for " + crate.Id +
                           ": that crate is skipped");
            continue;
        }
        // Each crate is waited for before the next is looked up, so the dialogs do not overlap.
        co_yield CrateOpeningAndRewardsSeam::OpenCrate(*crateRow, "donuts", "free");
    }
    if (!split.rest.empty()) co_yield CrateOpeningAndRewardsSeam::ShowRewards(split.rest);
}

}  // namespace DonutsChallengePrizes
