/** @file contact_sweep.cpp Sort and sweep along x. */
#include "engine/physics/contact_sweep.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

SweepPair Ordered(std::uint64_t a, std::uint64_t b) { return a < b ? SweepPair{a, b} : SweepPair{b, a}; }

}  // namespace

const std::vector<SweepPair>& ContactSweep::FindPairs(const std::vector<SweepBox>& boxes) {
    order_.resize(boxes.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const float ax = boxes[a].bounds.min.x, bx = boxes[b].bounds.min.x;
        return ax != bx ? ax < bx : boxes[a].id < boxes[b].id;
    });
    pairs_.clear();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const SweepBox& a = boxes[order_[i]];
        for (std::size_t j = i + 1; j < order_.size(); ++j) {
            const SweepBox& b = boxes[order_[j]];
            if (b.bounds.min.x > a.bounds.max.x) break;
            if (a.bounds.Overlaps(b.bounds)) pairs_.push_back(Ordered(a.id, b.id));
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
    return pairs_;
}

std::vector<SweepPair> ContactSweep::AllPairs(const std::vector<SweepBox>& boxes) {
    std::vector<SweepPair> pairs;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].bounds.Overlaps(boxes[j].bounds)) pairs.push_back(Ordered(boxes[i].id, boxes[j].id));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace engine
