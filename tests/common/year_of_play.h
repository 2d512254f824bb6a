/** @file year_of_play.h A year of play driven day by day through the scheduled updates, shared by its test and its benchmark. */
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "career/user_profile_extensions_validate.h"
#include "career/user_shedulled_updates_manager.h"
#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "economy/data_model_utils_market.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "profile/data_model_utils_race_quests.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "state/global_data.h"

namespace testing_support {

/// What a simulated year leaves behind: every breach of a rule found on the way.
struct YearOfPlay {
    int days = 0;
    std::vector<std::string> faults;
};

/// The profile and configuration of `GlobalData`, the manager started; each day four sessions
/// of races (fuel spent, prizes won, a market offer bought, race results reported) and the
/// rest of the day in a few long frames of the engine clock. The random source is seeded.
inline YearOfPlay PlayAYear(engine::Engine& engine, UserShedulledUpdatesManager& manager, int days, unsigned seed) {
    engine::Random::Seed(seed);
    YearOfPlay result;
    auto& user = *GlobalData::UserProfile;
    const auto& config = *GlobalData::Configurations;
    // A new player claims the first car before the first race.
    if (user.Cars.empty()) UserProfileExtensions::AddFirstCar(user);
    manager.StartUpdating();
    const auto check = [&](const char* when) {
        auto& p = *user.UserProfileData;
        for (const auto& [id, amount] : p.Resources) {
            if (amount < 0) result.faults.push_back(std::string(when) + ": " + id + " below 0");
            if (config.Resources_dic.find(id) == config.Resources_dic.end())
                result.faults.push_back(std::string(when) + ": unknown resource " + id);
        }
        for (const auto& r : config.ResourcesRecharge)
            if (p.GetResource(r.resource) > r.maxAmount && r.regen > 0)
                result.faults.push_back(std::string(when) + ": " + r.resource + " above its maximum");
        if (p.raceLeagueCupsValue > ConfigurationsExtensions::GetConstantInt("raceLeagueCupsMaxAmount"))
            result.faults.push_back(std::string(when) + ": league cups above the maximum");
    };
    for (int day = 0; day < days; ++day) {
        for (int session = 0; session < 4; ++session) {
            auto& p = *user.UserProfileData;
            for (int race = 0; race < 3; ++race) {
                UserProfileExtensions::RemoveResource(user, "fuel", 1, "race", "na");
                UserProfileExtensions::AddResource(user, "silver", engine::Random::Range(50, 400), "race", "na");
                if (engine::Random::Value() > 0.7f) UserProfileExtensions::AddResource(user, "gold", 2, "race", "na");
                UserProfileExtensions::AddResource(user, "xp", engine::Random::Range(10, 60), "race", "na");
                if (!user.Cars.empty())
                    DataModelUtils::UpdateRaceResultQuestsAndMissions(engine::Random::Value() > 0.5f, true,
                                                                      *user.Cars.front(), RaceOrigin::Career, 10, 5,
                                                                      1000, 0);
                engine.Tick(60);
            }
            if (!p.LeagueMarket.Items.empty()) {
                auto& items = p.LeagueMarket.Items;
                DataModelUtils::TryBuy(items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))]);
            }
            check("after a session");
            for (int frame = 0; frame < 3; ++frame) engine.Tick(6 * 3600.0f / 3 - 60);
        }
        ++result.days;
        check("at the end of a day");
    }
    return result;
}

}  // namespace testing_support
