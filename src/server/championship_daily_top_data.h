/** @file championship_daily_top_data.h The entry texts of a daily championship board: the list line and the details. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/car_card_data.h"
#include "profile/car_data.h"
#include "profile/json_mapping.h"
#include "profile/social_accounts_data.h"
#include "server/car_data_best_short_info.h"

/// Sent as the entry's "light_data".
struct ChampionshipDailyTopLightData {
    DataModel::SocialAccountsData sn_account;
    std::optional<std::string> flag;
    std::optional<std::string> nickname;
    int experience = 0;
    CarDataBestShortInfo car_short_info;
};

/// Sent as the entry's "heavy_data": the whole car and the upgrade cards installed on it.
struct ChampionshipDailyTopHeavyData {
    std::shared_ptr<DataModel::CarData> car_data;
    std::vector<DataModel::CarCardData> ucards;
};

NIGHTLANE_JSON_MAPPING(ChampionshipDailyTopLightData);
NIGHTLANE_JSON_MAPPING(ChampionshipDailyTopHeavyData);
