/** @file season_default_top_data.h The entry texts of a season board: the list line and the details. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/car_card_data.h"
#include "profile/car_data.h"
#include "profile/json_mapping.h"
#include "profile/social_accounts_data.h"
#include "server/car_data_best_short_info.h"

/// Sent as the entry's "light_data"; the same members as a daily championship entry's.
struct SeasonDefaultTopLightData {
    DataModel::SocialAccountsData sn_account;
    std::optional<std::string> flag;
    std::optional<std::string> nickname;
    int experience = 0;
    CarDataBestShortInfo car_short_info;
};

/// Sent as the entry's "heavy_data" on the boards that carry details: the player's best car, the
/// profile's creation and the upgrade cards installed on that car.
struct SeasonDefaultTopHeavyData {
    std::shared_ptr<DataModel::CarData> car_data;
    std::optional<DateTime> created;
    std::vector<DataModel::CarCardData> ucards;
};

NIGHTLANE_JSON_MAPPING(SeasonDefaultTopLightData);
NIGHTLANE_JSON_MAPPING(SeasonDefaultTopHeavyData);
