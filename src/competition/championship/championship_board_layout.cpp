/** @file championship_board_layout.cpp The positions of a daily top. */
#include "competition/championship/championship_board_layout.h"

#include <algorithm>

#include "competition/championship/championship_rules.h"

namespace ChampionshipBoardLayout {

bool HasOwnRow(int count, std::int64_t place) { return place > std::max(count, 0) && place <= 1000; }

std::vector<Position> Positions(int count, std::int64_t place) {
    const int n = std::max(count, 0);
    const bool own = HasOwnRow(n, place);
    std::vector<Position> positions;
    positions.reserve(static_cast<std::size_t>(n) + 7);
    std::int64_t entry = 0, below = 0;
    for (const std::int64_t section : ChampionshipRules::topItemsSections) {
        positions.push_back({true, section, 0});
        for (; entry < n && entry + 1 > below && entry + 1 <= section; ++entry) positions.push_back({false, 0, entry});
        // The own row follows the title of 500 for places up to 500, else that of 1000.
        if (own && section == (place <= 500 ? 500 : 1000)) positions.push_back({false, 0, place - 1});
        below = section;
    }
    return positions;
}

}  // namespace ChampionshipBoardLayout
