/** @file championship_top_entry.cpp Fuzz target: another player's daily championship entry texts (list line, then details) as the board and its showcase read them. */
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/global_data.h"
#include "competition/championship/championship_board_layout.h"
#include "competition/championship/championship_rules.h"
#include "competition/championship_daily_top_data.h"
#include "competition/leader_item_controllers.h"
#include "config/configurations.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "profile/serialize_extensions.h"

namespace {

// One car model with a star limit, so details get past the model check.
void Install() {
    auto config = std::make_shared<Configurations>();
    CarConfig car;
    car.id = "car_a";
    car.active = 1;
    car.starsMax = 5;
    config->Cars.push_back(car);
    Configurations::Optimize(*config);
    GlobalData::Configurations = config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = (Install(), true);
    (void)installed;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\n');
    const std::string light = text.substr(0, split);
    const std::string heavy = split == std::string::npos ? std::string() : text.substr(split + 1);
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
