/** @file race_member_info.h What a race shows and rates of a participant that is not the player. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/car_card_data.h"
#include "profile/social_accounts_data.h"

struct RaceMemberInfo {
    DataModel::SocialAccountsData sn_accounts;
    std::optional<std::string> Flag;
    std::optional<std::string> Nickname;
    int Experience = 0;
    /// The participant's score on the board it was matched from.
    int Rating = 0;
    /// The upgrade cards installed on the participant's car.
    std::vector<DataModel::CarCardDataBase> UpgradeCards;
};
