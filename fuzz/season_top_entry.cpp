/** @file season_top_entry.cpp Fuzz target: another player's season entry texts (list line, then details) as the board and its showcase read them. */
#include <cstddef>
#include <cstdint>
#include <string>

#include "competition/leader_item_controllers.h"
#include "competition/leaders_board_layout.h"
#include "driver/top_entry_input.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "profile/serialize_extensions.h"
#include "server/season_default_top_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = (fuzz_support::InstallOneCarModel(), true);
    (void)installed;
    const auto [light, heavy] = fuzz_support::SplitEntry(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto entry = SerializeExtensions::Deserialize<SeasonDefaultTopLightData>(light)) {
        const std::string name = LeaderItems::CutName(entry->nickname.value_or(""));
        if (name.size() > 4 * LeaderItems::kMaxNameLength) __builtin_trap();
        // The entry's numbers as a place and a count: the rows stay within their bound.
        const auto rows = LeadersBoardLayout::Rows(entry->car_short_info.cog, entry->experience);
        if (rows.size() > LeadersBoardLayout::kMaxEntries + LeadersBoardLayout::titles.size() + 1) __builtin_trap();
    }
    if (const auto details = SerializeExtensions::Deserialize<SeasonDefaultTopHeavyData>(heavy))
        if (ShowcaseLeaderboardData::Accepts(*details) && (!details->car_data || details->car_data->Stars > 5)) __builtin_trap();
    return 0;
}
