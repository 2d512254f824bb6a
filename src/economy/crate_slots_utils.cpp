/** @file crate_slots_utils.cpp League crate averages and their gain over the first league. */
#include "economy/crate_slots_utils.h"

#include <cstdint>

#include "config/configurations.h"
#include "state/global_data.h"

namespace CrateSlotsUtils {
namespace {

constexpr int kFirstLeague = 1;

template <typename Field>
int Average(int leagueIndex, Field field) {
    const auto& config = GlobalData::Configurations;
    if (!config) return 0;
    std::int64_t sum = 0;
    std::int64_t rows = 0;
    for (const auto& row : config->LeagueCrates)
        if (row.leagueIndex == leagueIndex) {
            sum += row.*field;
            ++rows;
        }
    return rows == 0 ? 0 : static_cast<int>(sum / rows);
}

int Gain(int average, int first) {
    // A first league without cards or silver has nothing to compare against.
    if (first == 0) return 0;
    // Whole per cents, exact: (average - first) / (first * 0.01) truncated towards zero.
    return static_cast<int>((std::int64_t{average} - first) * 100 / first);
}

}  // namespace

int GetAverageCardsToLeague(int leagueIndex) { return Average(leagueIndex, &LeagueCratesConfig::cardsTotalAmount); }
int GetAverageCoinsToLeague(int leagueIndex) { return Average(leagueIndex, &LeagueCratesConfig::money); }

int GetAdditionalPercentsOfCardsToLeague(int leagueIndex) {
    return Gain(GetAverageCardsToLeague(leagueIndex), GetAverageCardsToLeague(kFirstLeague));
}

int GetAdditionalPercentsOfCoinsToLeague(int leagueIndex) {
    return Gain(GetAverageCoinsToLeague(leagueIndex), GetAverageCoinsToLeague(kFirstLeague));
}

}  // namespace CrateSlotsUtils
