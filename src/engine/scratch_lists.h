/** @file scratch_lists.h Lists that nested walks borrow, so taking a snapshot allocates only the first time. */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// One list per depth of nesting: a walk borrows the next one, and when it ends (by a return or
/// a throw) leaves it empty with its room kept for the next walk at that depth.
template <typename T>
class ScratchLists {
public:
    class Lease {
    public:
        explicit Lease(ScratchLists& owner) : owner_(owner), list_(owner.Take()) {}
        ~Lease() {
            list_.clear();
            --owner_.depth_;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& list() { return list_; }

    private:
        ScratchLists& owner_;
        std::vector<T>& list_;
    };

private:
    std::vector<T>& Take() {
        if (depth_ == lists_.size()) lists_.push_back(std::make_unique<std::vector<T>>());
        return *lists_[depth_++];
    }
    std::vector<std::unique_ptr<std::vector<T>>> lists_;  // by pointer: a borrowed list never moves
    std::size_t depth_ = 0;
};

}  // namespace engine
