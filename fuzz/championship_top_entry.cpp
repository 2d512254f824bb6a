/** @file championship_top_entry.cpp Fuzz target: another player's daily championship entry texts (list line, then details) as the board and its showcase read them. */
#include <cstddef>
#include <cstdint>
#include <string>

#include "competition/championship/championship_board_layout.h"
#include "competition/championship/championship_rules.h"
#include "competition/leader_item_controllers.h"
#include "driver/top_entry_input.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "profile/serialize_extensions.h"
#include "server/championship_daily_top_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = (fuzz_support::InstallOneCarModel(), true);
    (void)installed;
    const auto [light, heavy] = fuzz_support::SplitEntry(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto entry = SerializeExtensions::Deserialize<ChampionshipDailyTopLightData>(light)) {
        const std::string name = LeaderItems::CutName(entry->nickname.value_or(""));
        if (name.size() > 4 * LeaderItems::kMaxNameLength) __builtin_trap();
        // The entry's numbers as a time, a count and a place: the texts and positions stay bounded.
        const std::string time = ChampionshipRules::FormatTime(entry->car_short_info.cog * 1.5, " s");
        if (time.size() > 32) __builtin_trap();
        const auto positions = ChampionshipBoardLayout::Positions(entry->car_short_info.stars % 200, entry->experience);
        if (positions.size() > 207) __builtin_trap();
    }
    if (const auto details = SerializeExtensions::Deserialize<ChampionshipDailyTopHeavyData>(heavy))
        if (ShowcaseLeaderboardData::Accepts(*details) && (!details->car_data || details->car_data->Stars > 5)) __builtin_trap();
    return 0;
}
