/** @file contact_sweep.h The broad phase: which boxes of a set overlap, by sort and sweep. */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/aabb.h"

namespace engine {

struct SweepBox {
    std::uint64_t id = 0;  ///< unique; pairs are ordered by it
    Aabb bounds;
    std::uint64_t group = 0;  ///< boxes of one group other than 0 never pair (one body's)
};

/// Boxes next to each other in the moving list that share one body, under the box holding them.
struct SweepCluster {
    std::uint64_t id = 0;  ///< its first member's
    Aabb bounds;
    std::uint32_t first = 0, count = 0;
};

using SweepPair = std::pair<std::uint64_t, std::uint64_t>;  ///< lower id first

/// Sorts the boxes along x and tests only those whose x ranges meet, so the cost grows with the
/// boxes and their true overlaps rather than with every pair. The result is sorted, so a step
/// never depends on the order the boxes came in.
class ContactSweep {
public:
    /// Every overlapping pair. Keeps its scratch space between calls.
    const std::vector<SweepPair>& FindPairs(const std::vector<SweepBox>& boxes);

    /// Every overlapping pair but those of two fixed boxes. The fixed boxes, in their order along
    /// the axis they spread furthest on, are kept from the call before unless `fixedChanged` (or
    /// their count changed), so a step whose fixed boxes stayed put sorts only the moving ones,
    /// from the order of the call before.
    const std::vector<SweepPair>& FindPairs(const std::vector<SweepBox>& moving, const std::vector<SweepBox>& fixed,
                                            bool fixedChanged);
    /// The same pairs in the order the sweep met them, which hangs on the boxes' places: for a
    /// caller that only looks each one up.
    const std::vector<SweepPair>& FindPairsInSweepOrder(const std::vector<SweepBox>& moving,
                                                        const std::vector<SweepBox>& fixed, bool fixedChanged);

    /// The same answer by testing every pair: the reference the sweep is measured against.
    static std::vector<SweepPair> AllPairs(const std::vector<SweepBox>& boxes);

    /// The sorted fixed boxes' low and high ends along the axis, and per run of `kRun` of them
    /// the highest end and the last low one: kept with the fixed order.
    static constexpr std::size_t kRun = 8;
    struct FixedEnds {
        std::vector<float> low, high, runHigh, runLastLow;
    };

private:
    void SortPairs();

    std::vector<std::uint32_t> order_, fixedOrder_;
    std::vector<SweepBox> movingSorted_, fixedSorted_;
    FixedEnds fixedEnds_;
    std::vector<SweepCluster> clusters_, sortedClusters_;
    int axis_ = 0;  // of the kept fixed order: 0, 1, 2 for x, y, z
    bool fixedHasNan_ = false;
    std::vector<SweepPair> pairs_;
    std::vector<std::uint64_t> keys_;
};

}  // namespace engine
