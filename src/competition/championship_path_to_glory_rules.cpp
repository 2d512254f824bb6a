/** @file championship_path_to_glory_rules.cpp The target step and the counts of the points track. */
#include "competition/championship_path_to_glory_rules.h"

#include <algorithm>

#include "campaign/path_to_glory_rules.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace ChampionshipPathToGloryRules {

// Holds the arithmetic of the championship points track apart from its views. Points reads the
// player's balance, while the other functions work only on the steps, points and claimed lists
// passed in. A step is known by its position in the table, and the claimed lists store that same
// position.
int Points() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, "tournament_points") : 0;
}

// The target and its lower bound are placed as on the campaign's tracks; only the fill differs.
int TargetIndex(const std::vector<PathToGloryConfig>& steps, int points) { return PathToGloryRules::TargetIndex(steps, points); }

int LowerBound(const std::vector<PathToGloryConfig>& steps, int index) { return PathToGloryRules::LowerBound(steps, index); }

// With steps at 100 and 300, 150 points fill step 1 to (150 - 100) / (300 - 100) = 0.25.
float Fill(const std::vector<PathToGloryConfig>& steps, int index, int points) {
    if (index < 0 || index >= static_cast<int>(steps.size())) return 0;
    const int low = LowerBound(steps, index);
    const int high = steps[static_cast<size_t>(index)].points;
    // Steps with no distance between them would divide by zero, so the bar is either full or
    // empty.
    if (high <= low) return points >= high ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(points - low) / static_cast<float>(high - low), 0.0f, 1.0f);
}

int UnclaimedBeforeTarget(const std::vector<PathToGloryConfig>& steps, int points, const DataModel::PathToGloryData& progress) {
    const int target = TargetIndex(steps, points);
    int count = 0;
    // With steps at 100, 200 and 300 and 250 points the target is 2, so steps 0 and 1 give 4
    // unclaimed prizes, or 3 once one is claimed. Without steps the target is -1 and the loop does
    // not run.
    for (int i = 0; i < target; ++i) {
        if (!Claimed(progress.MainPrizeClaimed, i)) ++count;
        if (!Claimed(progress.VipPrizeClaimed, i)) ++count;
    }
    return count;
}

bool Claimed(const std::vector<int>& claimed, int index) {
    return std::find(claimed.begin(), claimed.end(), index) != claimed.end();
}

bool CanClaim(const std::vector<PathToGloryConfig>& steps, int index, int points, const std::vector<int>& claimed) {
    if (index < 0 || index >= static_cast<int>(steps.size())) return false;
    return points >= steps[static_cast<size_t>(index)].points && !Claimed(claimed, index);
}

}  // namespace ChampionshipPathToGloryRules
