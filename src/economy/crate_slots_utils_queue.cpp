/** @file crate_slots_utils_queue.cpp The crate slots' opening cost and free index, the crate queue and the crown crate's rating. */
#include "economy/crate_slots_utils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/boosters_utils.h"
#include "profile/crate_data.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/profile_data.h"
#include "state/global_data.h"

namespace CrateSlotsUtils {
namespace {

// Prices the early opening of a timed crate, clears slots whose crate has no row, and walks the
// crate queue. Rows come from the shared configuration, while slots, reserved prizes, the queue
// counter and the claimed row numbers live in the shared profile. Of these functions only the
// queue step dispatches a save; freeing slots just reports through its result that the profile
// changed.
constexpr int kCrownRatingDefault = 100;
// Booster values are read to a millionth, so 1.5 or 0.3 divide and multiply exactly.
constexpr std::int64_t kBoosterScale = 1'000'000;

// The pointer refers into the configuration's own rows. Null means an unknown id as well as no
// configuration, so a caller that must tell them apart checks the configuration first.
const LeagueCratesConfig* CrateRow(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->LeagueCrates)
        if (row.id == id) return &row;
    return nullptr;
}

// The booster's value in millionths; a missing, inactive or non-positive one counts as 1.
std::int64_t BoosterMillionths(const char* boosterId) {
    const auto& config = GlobalData::Configurations;
    if (!config || !BoostersUtils::CheckActiveBooster(boosterId)) return kBoosterScale;
    for (const auto& row : config->Boosters)
        if (row.id == boosterId) {
            // Rounding removes the small error of a binary fraction such as 1.1. A value so tiny
            // that it rounds to 0 counts as 1, so GetOpeningCost never divides by zero.
            const auto value = static_cast<std::int64_t>(std::llround(static_cast<double>(row.value) * kBoosterScale));
            return value > 0 ? value : kBoosterScale;
        }
    return kBoosterScale;
}

// Rounds towards positive infinity; `divisor` is positive.
std::int64_t CeilDiv(std::int64_t value, std::int64_t divisor) {
    // Integer division truncates towards zero, so only a positive remainder needs the extra one: 7
    // by 2 gives 3 + 1 = 4, while -7 by 2 stays at -3.
    return value / divisor + (value % divisor > 0 ? 1 : 0);
}

}  // namespace

int GetOpeningCost(const DataModel::CrateSlotData& slot, int timeToUnlock) {
    const auto text = ConfigurationsExtensions::GetConstantConfiguration("gold_for_opening_per_min");
    const auto rate = text ? ConfigText::ParseDecimal(*text) : std::nullopt;
    if (!rate) {
        Console::Warning("[CrateSlotsUtils] \"gold_for_opening_per_min\" is " + (text ? "\"" + *text + "\"" : std::string("missing")) +
                         ", not a number: opening costs nothing");
        return 0;
    }
    std::int64_t seconds = timeToUnlock;
    if (timeToUnlock < 1) {
        const LeagueCratesConfig* row = slot.Id ? CrateRow(*slot.Id) : nullptr;
        if (!row) {
            Console::Warning("[CrateSlotsUtils] the slot's crate \"" + slot.Id.value_or("") +
                             "\" has no LeagueCrates row: opening costs nothing");
            return 0;
        }
        // Multiplying before dividing keeps the precision: 3600 s with a booster of 1.5 is 3600 *
        // 1000000 / 1500000 = 2400 s.
        seconds = std::int64_t{row->timeToUnlock} * kBoosterScale / BoosterMillionths("booster_crate_time");
    }
    std::int64_t left = seconds * TimeSpan::TicksPerSecond;
    // The start is a UTC time whatever kind the save gave it.
    // A start in the future counts as just started.
    if (slot.IsProcess) left -= std::max<std::int64_t>(0, GameDateTime::UtcNow().Ticks - slot.StartTime.Ticks);
    // rate x minutes left: digits x ticks / (scale x ticks per minute), exact while it fits.
    std::int64_t product = 0;
    // The builtin returns true on overflow, and the floating-point path below takes over. At 0.5
    // gold a minute, 90 seconds left come to 0.75 and cost 1.
    if (!__builtin_mul_overflow(rate->digits, left, &product))
        return static_cast<int>(std::clamp<std::int64_t>(CeilDiv(product, rate->scale * TimeSpan::TicksPerMinute), INT_MIN, INT_MAX));
    const long double gold = std::ceil(static_cast<long double>(rate->digits) * static_cast<long double>(left) /
                                       (static_cast<long double>(rate->scale) * TimeSpan::TicksPerMinute));
    return static_cast<int>(std::clamp<long double>(gold, INT_MIN, INT_MAX));
}

bool FreeSlotsOfUnknownCrates() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    // Without a configuration CrateRow finds no id at all, and every slot would be emptied.
    if (!profile || !GlobalData::Configurations) return false;
    bool moved = false;
    auto& slots = profile->CrateSlots;
    for (auto it = slots.begin(); it != slots.end();) {
        if (it->Id && CrateRow(*it->Id)) {
            ++it;
            continue;
        }
        const std::string where = "[CrateSlotsUtils] slot " + std::to_string(it->slotIndex + 1) + " holds ";
        if (it->Id && !it->Id->empty()) {
            // Kept reserved: the reserved-prize check places it once a configuration has its row.
            int& reserved = profile->ReservedPrizes[*it->Id];
            // A new id starts at 0 in the map, so its first move makes it 1; at INT_MAX the count
            // stays put instead of overflowing.
            reserved = reserved > INT_MAX - 1 ? INT_MAX : reserved + 1;
            Console::Warning(where + "\"" + *it->Id + "\", which names no LeagueCrates row: it is moved to the reserved prizes");
        } else {
            Console::Warning(where + "a record without a crate id: it is dropped");
        }
        // Erasing comes last because the id is read above. It returns the following record, so
        // this branch must not advance the iterator.
        it = slots.erase(it);
        moved = true;
    }
    return moved;
}

int GetFirstFreeIndex() {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return 0;
    std::vector<int> used;
    for (const auto& slot : profile->CrateSlots) used.push_back(slot.slotIndex);
    // In sorted order the first index that differs from the running count marks the gap: 0, 1, 3
    // agree twice, stop at 3 and give 2.
    std::sort(used.begin(), used.end());
    int free = 0;
    for (int index : used) {
        if (index != free) break;
        ++free;
    }
    return free;
}

const LeagueCratesConfig* GetNextCrate() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    const auto& config = GlobalData::Configurations;
    if (!profile || !config) return nullptr;
    const auto& queue = config->LeagueCratesQueue;
    int c = std::max(0, profile->LeagueCratesNumber);
    const int rows = static_cast<int>(queue.size());
    const LeagueCratesQueueConfig* chosen = nullptr;
    auto& claimed = profile->ClaimedLeagueNonPeriodCrates;
    // The counter is the 1-based number of the last row visited; past the end it wraps, so the
    // next row is 1. Periodic rows can be chosen on every turn, others once, after which their
    // number is in the claimed list and the walk steps over them. The limit is one full turn,
    // which ends with nothing chosen when no row qualifies.
    for (int tries = 0; tries < rows && !chosen; ++tries) {
        if (c >= rows) c = 0;
        ++c;
        const auto& row = queue[static_cast<std::size_t>(c - 1)];
        if (row.period) {
            chosen = &row;
        } else if (std::find(claimed.begin(), claimed.end(), c) == claimed.end()) {
            claimed.push_back(c);
            chosen = &row;
        }
    }
    const LeagueCratesConfig* crate = nullptr;
    if (chosen) {
        using DataModel::Constants::LeagueCrateTypeConstants;
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        // The first matching row wins. Without a current league only a tutorial crate can match.
        for (const auto& row : config->LeagueCrates)
            if (row.type == chosen->type &&
                (chosen->type == LeagueCrateTypeConstants::TUTORIAL || (league && row.leagueIndex == league->index))) {
                crate = &row;
                break;
            }
    }
    // Stored before the event, so that a save made in response includes the new position.
    profile->LeagueCratesNumber = c;
    EventManager::DispatchEvent("SAVE_GAME");
    const std::string head = "[CrateSlotsUtils.GetNextCrate()] #" + std::to_string(c);
    if (crate)
        Console::Log(head + " LeagueCrate: " + crate->id);
    else
        Console::Warning(head + " LeagueCrate is null");
    return crate;
}

int GetRatingForOpenCrateCrown() {
    const auto text = ConfigurationsExtensions::GetConstantConfiguration("league_rating_for_crown_crate");
    const auto rating = text ? ConfigText::ParseInt(*text) : std::nullopt;
    return rating.value_or(kCrownRatingDefault);
}

}  // namespace CrateSlotsUtils
