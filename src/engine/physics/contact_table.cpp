/** @file contact_table.cpp Linear probing, with deletion that shifts the probe run back. */
#include "engine/physics/contact_table.h"

#include <algorithm>

namespace engine {

void ContactTable::Clear() {
    entries_.clear();
    std::fill(slots_.begin(), slots_.end(), Slot{});
}

// At most half full, so every probe run ends at an empty slot soon.
void ContactTable::Grow() {
    slots_.assign(slots_.size() < 16 ? 16 : 2 * slots_.size(), Slot{});
    for (std::size_t i = 0; i < entries_.size(); ++i)
        slots_[SlotOf(entries_[i].key)] = {entries_[i].key, static_cast<std::uint32_t>(i + 1)};
}

void ContactTable::Insert(std::uint64_t key) {
    if (2 * (entries_.size() + 1) > slots_.size()) Grow();
    const std::size_t slot = SlotOf(key);
    if (slots_[slot].place != 0) return;
    entries_.push_back({key, 0});
    slots_[slot] = {key, static_cast<std::uint32_t>(entries_.size())};
}

void ContactTable::Erase(std::uint64_t key) {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = SlotOf(key);
    const std::uint32_t place = slots_[hole].place;
    if (place == 0) return;
    // Each later member of the run that may move back into the hole does, so no run is cut short.
    for (std::size_t next = (hole + 1) & mask; slots_[next].place != 0; next = (next + 1) & mask) {
        const std::size_t home = Home(slots_[next].key, mask);
        const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (stays) continue;
        slots_[hole] = slots_[next];
        hole = next;
    }
    slots_[hole] = Slot{};
    // The last entry takes the erased one's place in the list.
    if (place != entries_.size()) {
        slots_[SlotOf(entries_.back().key)].place = place;
        entries_[place - 1] = entries_.back();
    }
    entries_.pop_back();
}

}  // namespace engine
