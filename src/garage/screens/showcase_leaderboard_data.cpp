/** @file showcase_leaderboard_data.cpp The showcase's argument and the check of another player's details. */
#include "garage/screens/showcase_leaderboard_data.h"

#include <algorithm>

#include "config/configurations.h"
#include "state/global_data.h"

// Packs a board, a row index and that row's details into the showcase's argument, and checks
// whether details are fit to show. The constructors move the record in and turn the board pointer
// into a handle; a null board leaves the handle empty. Accepts stands apart from them: they do not
// call it.
ShowcaseLeaderboardData::ShowcaseLeaderboardData(ShowcaseSeasonBoard* board, EnumLeadersTab tab,
                                                 std::int64_t index, SeasonDefaultTopHeavyData record)
    : currentTab(tab), curIndex(index), visualInfo(std::move(record)) {
    if (board) dialog = board->GetHandle<ShowcaseSeasonBoard>();
}

ShowcaseLeaderboardData::ShowcaseLeaderboardData(ShowcaseChampionshipBoard* board, std::int64_t index,
                                                 ChampionshipDailyTopHeavyData record)
    : curIndex(index), championshipVisualInfo(std::move(record)) {
    if (board) dialogChampionship = board->GetHandle<ShowcaseChampionshipBoard>();
}

bool ShowcaseLeaderboardData::Accepts(const DataModel::CarData* car, const std::vector<DataModel::CarCardData>& cards) {
    const auto& config = GlobalData::Configurations;
    // Without loaded configurations no model can be looked up, so everything is refused.
    if (!car || !car->Model || !config) return false;
    const auto model = std::find_if(config->Cars.begin(), config->Cars.end(),
                                    [car](const CarConfig& c) { return c.id == *car->Model; });
    // The end test must come first, as model is dereferenced after it. Both bounds are allowed:
    // with starsMax 5, 0 and 5 pass and 6 fails.
    if (model == config->Cars.end() || car->Stars < 0 || car->Stars > model->starsMax) return false;
    // Empty slots pass, so a car without cards is accepted even with an empty card list.
    return std::all_of(car->UpgradeCards.begin(), car->UpgradeCards.end(), [&cards](const auto& id) {
        return !id || id->empty() ||
               std::any_of(cards.begin(), cards.end(), [&id](const DataModel::CarCardData& c) { return c.Id == id; });
    });
}
