/** @file race_member_info.cpp The player's member card and generated bot cards. */
#include "race/race_member_info.h"

#include <algorithm>
#include <cmath>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/extensions.h"
#include "engine/random.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/nickname_generator.h"
#include "state/global_data.h"

namespace {

// Fills member cards from the global profile and configuration: the player's by copying, a bot's
// mostly by drawing random values, with rating and level kept near the player's. Both kinds carry
// the profile's own upgrade cards. Without a loaded profile the player's card stays at its
// defaults, while a bot still gets a rating and a nickname.
constexpr const char* kRatingPoints = "league_rating_points";

std::vector<DataModel::CarCardDataBase> ProfileCards(const UserData& user) {
    std::vector<DataModel::CarCardDataBase> cards;
    if (!user.UserProfileData) return cards;
    for (const auto& card : user.UserProfileData->CarUpgradeCards) cards.push_back(card);
    return cards;
}

}  // namespace

RaceMemberInfo RaceMemberInfo::GeneratePlayer() {
    RaceMemberInfo info;
    auto user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return info;
    const auto& profile = *user->UserProfileData;
    info.Rating = UserProfileExtensions::GetResource(*user, kRatingPoints);
    info.Nickname = profile.Nickname;
    info.Experience = UserProfileExtensions::GetResource(*user, "xp");
    info.UpgradeCards = ProfileCards(*user);
    info.Flag = profile.Flag;
    info.sn_accounts = profile.SocialAccounts;
    return info;
}

RaceMemberInfo RaceMemberInfo::GenerateBot() {
    RaceMemberInfo info;
    auto user = GlobalData::UserProfile;
    const auto config = GlobalData::Configurations;

    const float r = user && user->UserProfileData ? static_cast<float>(UserProfileExtensions::GetResource(*user, kRatingPoints)) : 0;
    // Starts just above the player's rating and widens with it: 1000 points draw from about 1010.9
    // to 1032.9 before rounding up, and 0 points give 1 to 3.
    info.Rating = static_cast<int>(std::ceil(engine::Random::Range(r * 1.01f + 0.9f, r * 1.03f + 2.9f)));

    info.Nickname = NicknameGenerator::GenerateNickname();

    if (config) {
        std::vector<std::string> flags;
        for (const auto& avatar : config->Avatars)
            if (avatar.group == AvatarConfig::FLAG_GROUP &&
                std::find(AvatarConfig::ALLOWED_BOTS_FLAGS.begin(), AvatarConfig::ALLOWED_BOTS_FLAGS.end(), avatar.name) !=
                    AvatarConfig::ALLOWED_BOTS_FLAGS.end())
                flags.push_back(avatar.name);
        // With no allowed flag in the configuration, Flag keeps its default.
        if (!flags.empty()) info.Flag = Extensions::GetRandom(flags);
    }

    if (user) info.UpgradeCards = ProfileCards(*user);

    if (config && user && !config->Levels.empty()) {
        const PlayerLevelConfig* current = ConfigurationsExtensions::GetLevelCurrent(*user);
        const int playerLevel = current ? current->index : 1;
        const int lastIndex = config->Levels.back().index;
        // Near the ends the draw can leave the table: for a level 1 player a draw of 0 becomes 1.
        // The inner max keeps the upper bound at 1 or more, since std::clamp needs ordered bounds.
        const int level = std::clamp(engine::Random::Range(playerLevel - 1, playerLevel + 2), 1, std::max(1, lastIndex));
        // Experience becomes the minimum of the drawn level; an index with no row leaves it at its
        // default.
        for (const auto& row : config->Levels)
            if (row.index == level) info.Experience = row.minExp;
    }
    return info;
}
