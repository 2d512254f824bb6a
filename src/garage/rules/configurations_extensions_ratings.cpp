/** @file configurations_extensions_ratings.cpp Tech levels and time tasks by the cars' ratings. */
#include "garage/rules/configurations_extensions_ratings.h"

#include <vector>

#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "profile/car_data_extensions.h"
#include "state/global_data.h"

namespace ConfigurationsExtensions {

namespace {

const UserData& LoadedProfile() {
    static const UserData none(nullptr, {});
    return GlobalData::UserProfile ? *GlobalData::UserProfile : none;
}

// Null entries are skipped, so the result can be shorter than the car list.
std::vector<int> Ratings(const UserData& profile, bool activeOnly) {
    std::vector<int> ratings;
    for (const auto& car : profile.Cars)
        if (car && (!activeOnly || car->IsActive)) ratings.push_back(CarDataExtensions::GetCog(car.get(), false, true));
    return ratings;
}

}  // namespace

const CarTechLevelsConfig* GetTechLevelConfig(DataModel::CarData& car, std::optional<int> rating) {
    return GetTechLevelConfig(rating ? *rating : CarDataExtensions::GetCog(&car, false, true));
}

int GetComplexity(const TimeTasksConfig& task, const UserData& profile) {
    return GetComplexity(task, Ratings(profile, true), Ratings(profile, false));
}

int GetReward(const TimeTasksConfig& task, const UserData& profile) {
    int sum = 0;
    for (int r : Ratings(profile, true)) sum += r;
    // The 20 is used only for a profile without cars. Active cars rated 100 and 150 pass 250,
    // while a garage with no active car passes 0.
    return GetReward(task, profile.Cars.empty() ? 20 : sum);
}

int GetComplexity(const TimeTasksConfig& task) { return GetComplexity(task, LoadedProfile()); }
int GetReward(const TimeTasksConfig& task) { return GetReward(task, LoadedProfile()); }

}  // namespace ConfigurationsExtensions
