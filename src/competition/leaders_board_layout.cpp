/** @file leaders_board_layout.cpp The rows of a season top. */
#include "competition/leaders_board_layout.h"

#include <algorithm>

namespace LeadersBoardLayout {

namespace {

// Lays out a season top as one flat list, each title row heading the entries of its place section,
// plus a row for a player ranked below the entries shown. Both row functions clamp the count here,
// so their row numbers agree.
int Shown(int count) { return std::clamp(count, 0, kMaxEntries); }

}  // namespace

int GetPlayerOutsideIndex(int count, std::int64_t place) {
    const int c = Shown(count);
    if (place <= c || place > 1000) return 0;
    if (place <= 250) return c + 7;
    if (place <= 500) return c + 8;
    return c + 9;
}

std::vector<Row> Rows(int count, std::int64_t place) {
    const int c = Shown(count);
    const int outside = GetPlayerOutsideIndex(c, place);
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(c) + titles.size() + 1);
    int entry = 0;
    std::int64_t below = 0;
    for (const std::int64_t title : titles) {
        rows.push_back({true, title, 0});
        for (; entry < c && entry + 1 > below && entry + 1 <= title; ++entry) rows.push_back({false, 0, entry});
        // With 100 entries and place 180, outside is 107: the 250 title is the 107th row, so entry
        // 179 goes right under it.
        if (outside > 0 && static_cast<int>(rows.size()) == outside) rows.push_back({false, 0, place - 1});
        below = title;
    }
    return rows;
}

}  // namespace LeadersBoardLayout
