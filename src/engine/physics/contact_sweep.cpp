/** @file contact_sweep.cpp Sort and sweep along one axis. */
#include "engine/physics/contact_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {
namespace {

SweepPair Ordered(std::uint64_t a, std::uint64_t b) { return a < b ? SweepPair{a, b} : SweepPair{b, a}; }

bool MayPair(const SweepBox& a, const SweepBox& b) { return (a.group == 0 || a.group != b.group) && a.bounds.Overlaps(b.bounds); }

template <typename Box>
float Low(const Box& b, int axis) { return axis == 0 ? b.bounds.min.x : axis == 1 ? b.bounds.min.y : b.bounds.min.z; }

template <typename Box>
bool Before(const Box& a, const Box& b, int axis) {
    const float la = Low(a, axis), lb = Low(b, axis);
    return la != lb ? la < lb : a.id < b.id;
}

template <typename Box>
void SortAlong(const std::vector<Box>& boxes, int axis, std::vector<std::uint32_t>& order) {
    order.resize(boxes.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return Before(boxes[a], boxes[b], axis); });
}

// Without a NaN the order is total, so any sort gives the same one: starting from the last
// step's, where boxes move little, an insertion sort does almost nothing.
template <typename Box>
void ResortAlong(const std::vector<Box>& boxes, int axis, std::vector<std::uint32_t>& order) {
    if (order.size() != boxes.size()) return SortAlong(boxes, axis, order);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::uint32_t key = order[i];
        std::size_t j = i;
        for (; j > 0 && Before(boxes[key], boxes[order[j - 1]], axis); --j) order[j] = order[j - 1];
        order[j] = key;
    }
}

bool AnyNan(const std::vector<SweepBox>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [](const SweepBox& b) {
        return std::isnan(b.bounds.min.x) || std::isnan(b.bounds.min.y) || std::isnan(b.bounds.min.z) ||
               std::isnan(b.bounds.max.x) || std::isnan(b.bounds.max.y) || std::isnan(b.bounds.max.z);
    });
}

// The axis along which the boxes' low corners lie furthest apart, x on a tie: the fewer boxes
// share a stretch of it, the fewer pairs the sweep tests.
int WidestAxis(const std::vector<SweepBox>& a, const std::vector<SweepBox>& b) {
    float low[3], high[3];
    std::fill(low, low + 3, std::numeric_limits<float>::infinity());
    std::fill(high, high + 3, -std::numeric_limits<float>::infinity());
    for (const auto* boxes : {&a, &b})
        for (const SweepBox& box : *boxes)
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], Low(box, axis));
                high[axis] = std::max(high[axis], Low(box, axis));
            }
    int widest = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (high[axis] - low[axis] > high[widest] - low[widest]) widest = axis;
    return widest;
}

void Gather(const std::vector<SweepBox>& boxes, const std::vector<std::uint32_t>& order, std::vector<SweepBox>& sorted) {
    sorted.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = boxes[order[i]];
}

template <int Axis, typename Box>
float LowOn(const Box& b) {
    if constexpr (Axis == 0) return b.bounds.min.x;
    else if constexpr (Axis == 1) return b.bounds.min.y;
    else return b.bounds.min.z;
}
template <int Axis, typename Box>
float HighOn(const Box& b) {
    if constexpr (Axis == 0) return b.bounds.max.x;
    else if constexpr (Axis == 1) return b.bounds.max.y;
    else return b.bounds.max.z;
}

// Both lists sorted along the axis, the fixed boxes' ends read from `ends`. Moving against
// moving first (`meet`), then moving against fixed (`meetFixed`, the moving one first), walking
// both orders at once: whichever comes first along the axis looks ahead through the other kind,
// so each pair is met once. Past the last moving one, no fixed box has one ahead of it. With
// `passRuns` (the order is total, without a NaN), a run of fixed boxes that lies wholly before
// the next moving one, every one ending below it, meets none and is passed in one step.
template <int Axis, typename Moving, typename Meet, typename MeetFixed>
void SweepAlong(const std::vector<Moving>& m, const std::vector<SweepBox>& f, const ContactSweep::FixedEnds& ends,
                bool passRuns, Meet&& meet, MeetFixed&& meetFixed) {
    for (std::size_t i = 0; i < m.size(); ++i) {
        const float end = HighOn<Axis>(m[i]);
        for (std::size_t j = i + 1; j < m.size() && LowOn<Axis>(m[j]) <= end; ++j) meet(m[i], m[j]);
    }
    const float* low = ends.low.data();
    const float* high = ends.high.data();
    const std::size_t fixedCount = f.size(), movingCount = m.size();
    std::size_t mi = 0, fi = 0;
    while (mi < movingCount) {
        const float mLow = LowOn<Axis>(m[mi]);
        if (passRuns && fi % ContactSweep::kRun == 0 && fi < fixedCount) {
            const std::size_t run = fi / ContactSweep::kRun;
            if (ends.runLastLow[run] < mLow && ends.runHigh[run] < mLow) {
                fi = std::min(fixedCount, fi + ContactSweep::kRun);
                continue;
            }
        }
        if (fi < fixedCount && (low[fi] != mLow ? low[fi] < mLow : f[fi].id < m[mi].id)) {
            const float end = high[fi];
            for (std::size_t k = mi; k < movingCount && LowOn<Axis>(m[k]) <= end; ++k) meetFixed(m[k], f[fi]);
            ++fi;
        } else {
            const float end = HighOn<Axis>(m[mi]);
            for (std::size_t k = fi; k < fixedCount && low[k] <= end; ++k) meetFixed(m[mi], f[k]);
            ++mi;
        }
    }
}

template <int Axis>
void SweepBoxesAlong(const std::vector<SweepBox>& m, const std::vector<SweepBox>& f, const ContactSweep::FixedEnds& ends,
                     std::vector<SweepPair>& pairs) {
    const auto test = [&](const SweepBox& a, const SweepBox& b) {
        if (MayPair(a, b)) pairs.push_back(Ordered(a.id, b.id));
    };
    SweepAlong<Axis>(m, f, ends, false, test, test);
}

// The same walk over clusters of one body's boxes: a cluster's box holds all of its members',
// so every pair of members that overlap is found through a pair of clusters that do, and only
// then are the members tested one by one. Members of one cluster share a body and never pair.
template <int Axis>
void SweepClustersAlong(const std::vector<SweepBox>& moving, const std::vector<SweepCluster>& m,
                        const std::vector<SweepBox>& f, const ContactSweep::FixedEnds& ends,
                        std::vector<SweepPair>& pairs) {
    const auto test = [&](const SweepBox& a, const SweepBox& b) {
        if (MayPair(a, b)) pairs.push_back(Ordered(a.id, b.id));
    };
    const auto members = [&](const SweepCluster& c) {
        return std::pair{moving.begin() + c.first, moving.begin() + c.first + c.count};
    };
    const auto clusters = [&](const SweepCluster& a, const SweepCluster& b) {
        if (!a.bounds.Overlaps(b.bounds)) return;
        const auto [a0, a1] = members(a);
        const auto [b0, b1] = members(b);
        for (auto x = a0; x != a1; ++x)
            for (auto y = b0; y != b1; ++y) test(*x, *y);
    };
    // Kept inline in both of the walk's loops, the test that most of the sweep's time goes to.
    const auto withFixed = [&](const SweepCluster& a, const SweepBox& fixed) __attribute__((always_inline)) {
        if (!a.bounds.Overlaps(fixed.bounds)) return;
        const auto [a0, a1] = members(a);
        for (auto x = a0; x != a1; ++x) test(*x, fixed);
    };
    SweepAlong<Axis>(m, f, ends, true, clusters, withFixed);
}

template <int Axis>
void ListEnds(const std::vector<SweepBox>& sorted, ContactSweep::FixedEnds& ends) {
    ends.low.resize(sorted.size());
    ends.high.resize(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        ends.low[i] = LowOn<Axis>(sorted[i]);
        ends.high[i] = HighOn<Axis>(sorted[i]);
    }
    const std::size_t runs = (sorted.size() + ContactSweep::kRun - 1) / ContactSweep::kRun;
    ends.runHigh.assign(runs, -std::numeric_limits<float>::infinity());
    ends.runLastLow.resize(runs);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        float& runHigh = ends.runHigh[i / ContactSweep::kRun];
        runHigh = std::max(runHigh, ends.high[i]);
        ends.runLastLow[i / ContactSweep::kRun] = ends.low[i];
    }
}

}  // namespace

void ContactSweep::SortPairs() {
    // Both ids in 32 bits, as every collider's is: one number per pair sorts the same way faster.
    constexpr std::uint64_t kLow = std::numeric_limits<std::uint32_t>::max();
    if (!std::all_of(pairs_.begin(), pairs_.end(), [](const SweepPair& p) { return p.second <= kLow; })) {
        std::sort(pairs_.begin(), pairs_.end());
        return;
    }
    keys_.resize(pairs_.size());
    for (std::size_t i = 0; i < pairs_.size(); ++i) keys_[i] = pairs_[i].first << 32 | pairs_[i].second;
    std::sort(keys_.begin(), keys_.end());
    for (std::size_t i = 0; i < pairs_.size(); ++i) pairs_[i] = {keys_[i] >> 32, keys_[i] & kLow};
}

const std::vector<SweepPair>& ContactSweep::FindPairs(const std::vector<SweepBox>& boxes) {
    SortAlong(boxes, 0, order_);
    pairs_.clear();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const SweepBox& a = boxes[order_[i]];
        for (std::size_t j = i + 1; j < order_.size(); ++j) {
            const SweepBox& b = boxes[order_[j]];
            if (b.bounds.min.x > a.bounds.max.x) break;
            if (MayPair(a, b)) pairs_.push_back(Ordered(a.id, b.id));
        }
    }
    SortPairs();
    return pairs_;
}

const std::vector<SweepPair>& ContactSweep::FindPairs(const std::vector<SweepBox>& moving,
                                                     const std::vector<SweepBox>& fixed, bool fixedChanged) {
    FindPairsInSweepOrder(moving, fixed, fixedChanged);
    SortPairs();
    return pairs_;
}

const std::vector<SweepPair>& ContactSweep::FindPairsInSweepOrder(const std::vector<SweepBox>& moving,
                                                                 const std::vector<SweepBox>& fixed, bool fixedChanged) {
    const bool nan = AnyNan(moving) || (fixedChanged || fixedOrder_.size() != fixed.size() ? AnyNan(fixed) : fixedHasNan_);
    // A NaN leaves the order partial, so the pairs found would hang on the axis and on how the
    // boxes came: then it is x and a full sort from the boxes' own order.
    if (fixedChanged || fixedOrder_.size() != fixed.size() || (nan && axis_ != 0)) {
        fixedHasNan_ = AnyNan(fixed);
        axis_ = nan ? 0 : WidestAxis(fixed, moving);
        SortAlong(fixed, axis_, fixedOrder_);
        Gather(fixed, fixedOrder_, fixedSorted_);
        switch (axis_) {
        case 0: ListEnds<0>(fixedSorted_, fixedEnds_); break;
        case 1: ListEnds<1>(fixedSorted_, fixedEnds_); break;
        default: ListEnds<2>(fixedSorted_, fixedEnds_); break;
        }
    }
    pairs_.clear();
    if (nan) {
        SortAlong(moving, axis_, order_);
        Gather(moving, order_, movingSorted_);
        SweepBoxesAlong<0>(movingSorted_, fixedSorted_, fixedEnds_, pairs_);
        return pairs_;
    }
    // Without a NaN a cluster's box is the exact union of its members', and the order along the
    // axis is total: the clusters are sorted from the last step's order, as single boxes were.
    clusters_.clear();
    for (std::size_t i = 0; i < moving.size();) {
        SweepCluster cluster{moving[i].id, moving[i].bounds, static_cast<std::uint32_t>(i), 1};
        for (++i; i < moving.size() && moving[i].group != 0 && moving[i].group == moving[cluster.first].group; ++i, ++cluster.count)
            cluster.bounds = cluster.bounds.Union(moving[i].bounds);
        clusters_.push_back(cluster);
    }
    ResortAlong(clusters_, axis_, order_);
    sortedClusters_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) sortedClusters_[i] = clusters_[order_[i]];
    switch (axis_) {
    case 0: SweepClustersAlong<0>(moving, sortedClusters_, fixedSorted_, fixedEnds_, pairs_); break;
    case 1: SweepClustersAlong<1>(moving, sortedClusters_, fixedSorted_, fixedEnds_, pairs_); break;
    default: SweepClustersAlong<2>(moving, sortedClusters_, fixedSorted_, fixedEnds_, pairs_); break;
    }
    return pairs_;
}

std::vector<SweepPair> ContactSweep::AllPairs(const std::vector<SweepBox>& boxes) {
    std::vector<SweepPair> pairs;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (MayPair(boxes[i], boxes[j])) pairs.push_back(Ordered(boxes[i].id, boxes[j].id));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace engine
