/** @file race_member_info.h The card of a race member: nickname, flag, rating, experience and cards. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/car_card_data.h"
#include "profile/social_accounts_data.h"

struct RaceMemberInfo {
    /// None for a generated bot: it draws a built-in avatar instead of asking a social network.
    std::optional<DataModel::SocialAccountsData> sn_accounts;
    std::optional<std::string> Flag;
    std::optional<std::string> Nickname;
    int Experience = 0;
    /// League rating points.
    int Rating = 0;
    /// The cards the member's car parameters are computed from.
    std::vector<DataModel::CarCardDataBase> UpgradeCards;

    /// The player's own card, copied from the profile in use.
    static RaceMemberInfo GeneratePlayer();
    /// A rival near the player: rating just above the player's, a level within one of the
    /// player's, a generated nickname and an allowed flag.
    static RaceMemberInfo GenerateBot();

    friend bool operator==(const RaceMemberInfo&, const RaceMemberInfo&) = default;
};
