/** @file championship_board_layout.h The positions of a daily top: section titles, the entries under them and the player's own row. */
#pragma once

#include <cstdint>
#include <vector>

namespace ChampionshipBoardLayout {

struct Position {
    bool isTitle = false;
    /// The section value of a title.
    std::int64_t title = 0;
    /// The entry index of a row of the top; place − 1 for the player's own row.
    std::int64_t user = 0;
};

/// Whether the player (at `place`) gets a row of their own below the `count` entries.
bool HasOwnRow(int count, std::int64_t place);
/// Every position of a top of `count` entries, in list order.
std::vector<Position> Positions(int count, std::int64_t place);

}  // namespace ChampionshipBoardLayout
