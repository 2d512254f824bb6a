/** @file user_data.h The loaded profile in memory and the document root it is saved as. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/car_data.h"
#include "profile/json_mapping.h"
#include "profile/profile_data.h"

/// Defined by the race; the profile holds the last one at run time and never saves it.
struct RaceData;

enum class WheelsColorType { WHITE_WHITE = 0, BLACK_BLACK = 1, WHITE_BLACK = 2, BLACK_WHITE = 3 };

using CarList = std::vector<std::shared_ptr<DataModel::CarData>>;

/// The profile of this run. Only `UserProfileData` and `Cars` are saved; the rest is run-time state.
struct UserData {
    UserData();
    UserData(std::shared_ptr<DataModel::ProfileData> profile, CarList cars);

    std::shared_ptr<DataModel::ProfileData> UserProfileData;
    CarList Cars;
    bool NeedSendToD2DTutorialFinish = false;
    std::vector<std::string> rivalCarColors;
    std::vector<WheelsColorType> rivalWheelColors;
    std::vector<std::string> rivalAvatars;
    bool CrateBlueprintAdsShowed = false;
    bool CratePartAdsShowed = false;
    bool isNewPlayer = false;
    int ArenaRating = 0;
    bool LoadNextRace = false;
    bool RetryCurrentRace = false;
    bool RetryCurrentChampionship = false;
    std::shared_ptr<RaceData> LastRaceData;
    int deltaCupsForStaticCrates = 0;
    int prevLeagueIndex = 0;
    bool needShowRateUsDialog = false;
    DateTime AppPauseDate;
    bool UpdateExpRank = false;
    bool UpdateLeaguePRank = false;
    bool UpdateCarCogRank = false;
    bool UpdateGarageCogRank = false;
    bool UpdateChampPointsRank = false;
    bool UpdatePvpRank = false;
    int NewPlayerExperience = 0;
    std::shared_ptr<DataModel::CarData> lastActiveCar;  ///< cache of the active car
};

/// The saved document: {"UserProfileData", "Cars"}. It shares the records of the profile it was
/// made from. Either member is null when the document lacks it.
struct UserSaveData {
    UserSaveData() = default;
    explicit UserSaveData(const UserData& user) : UserProfileData(user.UserProfileData), Cars(user.Cars) {}

    std::shared_ptr<DataModel::ProfileData> UserProfileData;
    std::optional<CarList> Cars;
};

NIGHTLANE_JSON_MAPPING(UserSaveData);
