/** @file personal_analytics.h The player's own play statistics and advertisement group. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "profile/json_mapping.h"

namespace DataModel {

struct PersonalAnalytics {
    static constexpr std::size_t kMaxRaceResults = 200;
    static constexpr std::size_t kMaxActiveCars = 100;

    std::vector<bool> RaceResults;
    /// Grows while the game runs; never saved.
    std::vector<bool> CurrentSessionRaceResults;
    std::vector<std::string> ActiveCars;
    int SilverUsingCounter = 0;
    int GoldUsingCounter = 0;
    int CardPartUpgradeCounter = 0;
    int CardPartUpgradeMoneyCounter = 0;

    /// Appends to both result lists; the saved one keeps the newest 200.
    void AddResults(bool result);
    /// Keeps the newest 100 models.
    void AddActiveCar(std::string carModel);
    /// Counts spending of "silver" and "gold"; other resources are not counted.
    void AddUsingResource(std::string_view id, int amount);
    void AddCardUpgrade(int money);
};

enum class InterstitialAdsGroupTypes { Interstitial = 0, Reward = 1, Paid = 2, Subscriber = 4 };

struct InterstitialAdsData {
    InterstitialAdsGroupTypes Group = InterstitialAdsGroupTypes::Interstitial;
};

NIGHTLANE_JSON_MAPPING(PersonalAnalytics);
NIGHTLANE_JSON_MAPPING(InterstitialAdsData);

}  // namespace DataModel
