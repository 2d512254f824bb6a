/** @file contact_sweep.cpp Sort and sweep along x. */
#include "engine/physics/contact_sweep.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

SweepPair Ordered(std::uint64_t a, std::uint64_t b) { return a < b ? SweepPair{a, b} : SweepPair{b, a}; }

bool MayPair(const SweepBox& a, const SweepBox& b) { return (a.group == 0 || a.group != b.group) && a.bounds.Overlaps(b.bounds); }

bool Before(const SweepBox& a, const SweepBox& b) {
    return a.bounds.min.x != b.bounds.min.x ? a.bounds.min.x < b.bounds.min.x : a.id < b.id;
}

void SortAlongX(const std::vector<SweepBox>& boxes, std::vector<std::uint32_t>& order) {
    order.resize(boxes.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return Before(boxes[a], boxes[b]); });
}

}  // namespace

const std::vector<SweepPair>& ContactSweep::FindPairs(const std::vector<SweepBox>& boxes) {
    SortAlongX(boxes, order_);
    pairs_.clear();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const SweepBox& a = boxes[order_[i]];
        for (std::size_t j = i + 1; j < order_.size(); ++j) {
            const SweepBox& b = boxes[order_[j]];
            if (b.bounds.min.x > a.bounds.max.x) break;
            if (MayPair(a, b)) pairs_.push_back(Ordered(a.id, b.id));
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
    return pairs_;
}

const std::vector<SweepPair>& ContactSweep::FindPairs(const std::vector<SweepBox>& moving,
                                                     const std::vector<SweepBox>& fixed, bool fixedChanged) {
    SortAlongX(moving, order_);
    if (fixedChanged || fixedOrder_.size() != fixed.size()) SortAlongX(fixed, fixedOrder_);
    pairs_.clear();
    const auto test = [&](const SweepBox& a, const SweepBox& b) {
        if (MayPair(a, b)) pairs_.push_back(Ordered(a.id, b.id));
    };
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const SweepBox& a = moving[order_[i]];
        for (std::size_t j = i + 1; j < order_.size() && moving[order_[j]].bounds.min.x <= a.bounds.max.x; ++j)
            test(a, moving[order_[j]]);
    }
    // Moving against fixed, walking both orders at once: whichever box comes first along x looks
    // ahead through the other kind, so each pair is met once. Past the last moving box, no fixed
    // box has one ahead of it.
    std::size_t m = 0, f = 0;
    while (m < order_.size()) {
        if (f < fixedOrder_.size() && Before(fixed[fixedOrder_[f]], moving[order_[m]])) {
            const SweepBox& a = fixed[fixedOrder_[f++]];
            for (std::size_t k = m; k < order_.size() && moving[order_[k]].bounds.min.x <= a.bounds.max.x; ++k)
                test(a, moving[order_[k]]);
        } else {
            const SweepBox& a = moving[order_[m++]];
            for (std::size_t k = f; k < fixedOrder_.size() && fixed[fixedOrder_[k]].bounds.min.x <= a.bounds.max.x; ++k)
                test(a, fixed[fixedOrder_[k]]);
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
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
