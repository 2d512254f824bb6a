/** @file donuts_challenge_prizes.h A won donuts challenge's prizes, paid on its first win only. */
#pragma once

#include <vector>

#include "engine/routine.h"
#include "garage/screens/donuts_data.h"
#include "profile/resource_item.h"

namespace DonutsChallengePrizes {

/// What a challenge pays, split as the win hands it out.
struct Split {
    std::vector<DataModel::Constants::ResourceItem>
        crates;  ///< ids holding "crate_", in prize order
    std::vector<DataModel::Constants::ResourceItem> rest;
};
Split SplitPrizes(const std::vector<DataModel::Constants::ResourceItem>& prizes);

/// Only for a challenge (`isChallenge`) whose id is not yet in `ChallengesComplete`: the prizes
/// of its `Challenge` row (the player's league's crates), all but the crates credited, the
/// progress counted, the id recorded, saved; then one crate dialog per crate and "Rewards" with
/// the rest when there is any. A missing row pays nothing and a crate without its
/// `LeagueCratesConfig` row is skipped; both are logged.
engine::Routine Pay(DonutsData data);

}  // namespace DonutsChallengePrizes
