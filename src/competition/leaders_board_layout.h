/** @file leaders_board_layout.h The rows of a season top: prize titles between the entries, and the player's own row. */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace LeadersBoardLayout {

/// The place sections; each is headed by a title row showing its prizes.
inline constexpr std::array<std::int64_t, 9> titles{1, 2, 3, 10, 50, 100, 250, 500, 1000};
/// Entries a top shows; those past it are not listed.
inline constexpr int kMaxEntries = 100;

struct Row {
    bool isTitle = false;
    /// The section value of a title row.
    std::int64_t title = 0;
    /// The entry index of an entry row: the player's place − 1 for the outside row.
    std::int64_t user = 0;
};

/// The outside row's number when the player (at `place`) is below the `count` entries shown and
/// within place 1000, else 0.
int GetPlayerOutsideIndex(int count, std::int64_t place);
/// Every row of a top of `count` entries (at most kMaxEntries are taken) in list order.
std::vector<Row> Rows(int count, std::int64_t place);

}  // namespace LeadersBoardLayout
