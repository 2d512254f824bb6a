/** @file contact_table.h The touching pairs by number, kept from step to step. */
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A set of pair numbers (never 0), each with the last stamp that saw it, kept side by side and
/// found through an open table: a step looks up only the pairs its sweep found, then walks the
/// list once for those it did not see.
class ContactTable {
public:
    enum class Seen { Absent, First, Again };

    void Clear();
    /// Adds the number unseen; one already there is left as it is.
    void Insert(std::uint64_t key);
    void Erase(std::uint64_t key);
    /// Marks the number seen at `stamp`: whether it was there, and seen at that stamp before.
    Seen See(std::uint64_t key, std::uint64_t stamp) {
        const std::uint32_t place = slots_.empty() ? 0 : slots_[SlotOf(key)].place;
        if (place == 0) return Seen::Absent;
        Entry& entry = entries_[place - 1];
        if (entry.stamp == stamp) return Seen::Again;
        entry.stamp = stamp;
        return Seen::First;
    }
    /// Appends the numbers not seen at `stamp`, in no order.
    void Unseen(std::uint64_t stamp, std::vector<std::uint64_t>& out) const {
        for (const Entry& entry : entries_)
            if (entry.stamp != stamp) out.push_back(entry.key);
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint64_t stamp = 0;
    };
    static std::size_t Home(std::uint64_t key, std::size_t mask) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t place = 0;  // the entry's place plus one, 0 for an empty slot
    };
    // The slot holding the number, or the empty one that ends its probe run.
    std::size_t SlotOf(std::uint64_t key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = Home(key, mask);
        while (slots_[at].place != 0 && slots_[at].key != key) at = (at + 1) & mask;
        return at;
    }
    void Grow();

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
};

}  // namespace engine
