/** @file championship_board_accessors.h What a daily top's rows read of its answer: names, levels, flags, times and cars, with their defaults. */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/configurations.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "server/championship_daily_top_data.h"
#include "server/network_responses.h"

/// Sits beside the championship leader board, which fills `data`; the showcase reads it too.
/// Index −1 is the player's own entry; an index past the rows gives the defaults.
class ChampionshipBoardAccessors : public ShowcaseChampionshipBoard {
public:
    /// None before an answer, and when the last one was missing.
    std::optional<ResponseTopPlayers> data;

    std::optional<std::string> GetDBUserFlag(std::int64_t index) const override;
    std::string GetDBLevel(std::int64_t index) const override;
    std::string GetDBUserName(std::int64_t index) const override;
    std::string GetDBTime(std::int64_t index) const override;
    CarDataBestShortInfo GetDBCarDataInfo(std::int64_t index) const override;
    std::string GetDBUID(std::int64_t index) const override;
    std::optional<DataModel::SocialAccountsData> GetUserID(std::int64_t index) const override;
    std::int64_t GetPlayerNumber() const override;
    int GetDBTop100Count() const override;

    const ResponseTopData* Entry(std::int64_t index) const;
    std::optional<ChampionshipDailyTopLightData> Light(std::int64_t index) const;
};
