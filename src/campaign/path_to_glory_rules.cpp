/** @file path_to_glory_rules.cpp The step arithmetic of both prize tracks. */
#include "campaign/path_to_glory_rules.h"

#include <algorithm>

namespace PathToGloryRules {

// Computes targets, fills, missing amounts and waiting prizes from the rows and numbers passed in,
// and keeps no state. League steps are addressed by their position in the vector: TargetIndex
// feeds Missing, and LowerBound feeds Fill. Level rows are matched by their index field or their
// minimum experience. Several searches settle on the first or last match, so they rely on rows in
// ascending order.
float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

bool Claimed(const std::vector<int>& claimed, int key) { return std::find(claimed.begin(), claimed.end(), key) != claimed.end(); }

int TargetIndex(const std::vector<PathToGloryConfig>& steps, int points) {
    // Strictly greater, so a step reached exactly is passed: with steps at 100 and 300, 100 points
    // give index 1.
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].points > points) return static_cast<int>(i);
    return static_cast<int>(steps.size()) - 1;
}

int LowerBound(const std::vector<PathToGloryConfig>& steps, int index) {
    if (index <= 0 || index > static_cast<int>(steps.size())) return 0;
    return steps[static_cast<size_t>(index) - 1].points;
}

float Fill(const std::vector<PathToGloryConfig>& steps, int index, int points) {
    if (index < 0 || index >= static_cast<int>(steps.size())) return 0;
    return InverseLerp(static_cast<float>(LowerBound(steps, index)), static_cast<float>(steps[static_cast<size_t>(index)].points),
                       static_cast<float>(points));
}

int Missing(const std::vector<PathToGloryConfig>& steps, int points) {
    const int target = TargetIndex(steps, points);
    if (target < 0) return 0;
    // Past the last threshold the target stays the last step, so 350 points against 300 would give
    // -50; the maximum turns that into 0.
    return std::max(0, steps[static_cast<size_t>(target)].points - points);
}

// The result refers to an element of `levels` or to `current` itself, so it is valid only as long
// as they are.
const PlayerLevelConfig& NextLevel(const std::vector<PlayerLevelConfig>& levels, const PlayerLevelConfig& current) {
    for (const auto& level : levels)
        if (level.index == current.index + 1) return level;
    return current;
}

int LevelCursorIndex(const std::vector<PlayerLevelConfig>& levels, int experience) {
    if (levels.size() < 2) return -1;
    int reached = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].minExp <= experience) reached = static_cast<int>(i);
    // The last row has no step of its own. With minimums 0, 100 and 300 and 350 experience, the
    // row reached is 2 and the cursor stays on step 1.
    return std::min(reached, static_cast<int>(levels.size()) - 2);
}

int LevelMissing(const std::vector<PlayerLevelConfig>& levels, int experience) {
    if (levels.empty()) return 0;
    const PlayerLevelConfig* target = &levels.back();
    for (const auto& level : levels)
        if (level.minExp > experience) {
            target = &level;
            break;
        }
    return std::max(0, target->minExp - experience);
}

int WaitingPrizes(const std::vector<PlayerLevelConfig>& levels, int currentLevel, const DataModel::PathToGloryData& progress) {
    if (levels.empty()) return 0;
    int count = 0;
    // Walks level numbers, not positions, so a gap in the numbering is skipped below. A level with
    // both prizes unclaimed adds 2, and `currentLevel` itself is not counted.
    for (int i = levels.front().index; i < currentLevel; ++i) {
        const auto row = std::find_if(levels.begin(), levels.end(), [i](const auto& level) { return level.index == i; });
        if (row == levels.end()) continue;
        if (!row->prize.empty() && !Claimed(progress.MainPrizeClaimed, i)) ++count;
        if (!row->prizeVip.empty() && !Claimed(progress.VipPrizeClaimed, i)) ++count;
    }
    return count;
}

}  // namespace PathToGloryRules
