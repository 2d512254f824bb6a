/** @file data_model_utils_race_quests.cpp Race results to progress. */
#include "profile/data_model_utils_race_quests.h"

#include <string>
#include <utility>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/convert_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "state/global_data.h"

namespace DataModelUtils {

namespace {

// The car's class id and the rarity of its stock blueprint (empty when unknown).
std::pair<std::string, std::string> ClassAndRarity(const DataModel::CarData& carData) {
    // Both start empty and are filled independently: a car may have a known class and no known
    // rarity, or the reverse.
    std::string carClass, rarity;
    if (const auto* classConfig = ConfigurationsExtensions::GetClassConfiguration(carData)) carClass = classConfig->id;
    // The stock configuration gives only a blueprint id; the rarity is on the resource of that id.
    // The configuration pointer is tested because the index is read from it.
    if (const auto* stock = ConfigurationsExtensions::GetStockConfiguration(carData); stock && GlobalData::Configurations) {
        const auto& index = GlobalData::Configurations->Resources_dic;
        if (auto it = index.find(stock->blueprintId); it != index.end()) rarity = it->second->rarity;
    }
    return {carClass, rarity};
}

}  // namespace

void UpdateRaceResultQuestsAndMissions(bool raceResult, bool finished, const DataModel::CarData& carData,
                                       RaceOrigin origin, float drift, float nitro, float /*meters*/, float jump) {
    using DataModel::Constants::MissionsIdsConstants;
    const auto& user = GlobalData::UserProfile;
    // Without a loaded profile the race is not counted at all.
    if (!user || !user->UserProfileData) return;
    auto& profile = *user->UserProfileData;

    // Exactly one of the two counters moves, and the total moves with it below. An unfinished race
    // that was not won counts as a loss.
    UserProfileExtensions::UpdateAchievementsDeltaProgress(
        profile, raceResult ? MissionsIdsConstants::WIN_RACE : MissionsIdsConstants::LOOSE_RACE, 1);
    UserProfileExtensions::UpdateAchievementsDeltaProgress(profile, MissionsIdsConstants::TOTAL_RACES, 1);

    // The race kind's subject comes from the enumerator's text in lower case, so renaming an
    // origin changes the subject that is reported.
    const std::string kind = ConfigText::ToLowerInvariant(ConvertUtils::ConvertToString(origin));
    const auto [carClass, rarity] = ClassAndRarity(carData);
    // Each action is reported once per subject, five times in all, so that narrow and general
    // quests can both advance from one race.
    const std::vector<std::vector<std::string>> subjects{
        {"car", carClass}, {"car", rarity}, {"car", "any"}, {"racetype", "any"}, {"racetype", kind}};

    // A win also counts as a finish, whatever `finished` says. Wins and finishes add 1, the other
    // three add the measured amount.
    const struct {
        const char* action;
        bool holds;
        float amount;
    } actions[] = {
        {"win", raceResult, 1},
        {"finish", raceResult || finished, 1},
        {"drift", drift > 0, drift},
        {"nitro", nitro > 0, nitro},
        {"jump", jump > 0, jump},
    };
    for (const auto& a : actions) {
        // A won race with drift 120 and no nitro or jump leaves "win", "finish" and "drift": 3
        // actions by 5 subjects, 15 updates, of which the drift ones carry 120.
        if (!a.holds) continue;
        for (const auto& subject : subjects) UserProfileExtensions::UpdateQuestDeltaProgress(profile, a.action, subject, a.amount);
    }
}

void UpdateTrafficHitQuests(const DataModel::CarData& carData) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    const auto [carClass, rarity] = ClassAndRarity(carData);
    // There is no race kind among these subjects, because the function is given only the car.
    for (const auto& subject : std::vector<std::vector<std::string>>{{"car", carClass}, {"car", rarity}, {"car", "any"}})
        UserProfileExtensions::UpdateQuestDeltaProgress(*user->UserProfileData, "kill_traffic", subject, 1);
}

}  // namespace DataModelUtils
