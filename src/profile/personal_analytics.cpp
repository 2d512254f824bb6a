/** @file personal_analytics.cpp Bounded statistics lists and the records' field lists. */
#include "profile/personal_analytics.h"

namespace DataModel {

// Keeps running play statistics in memory and maps the saved ones to JSON. The Add methods append
// to bounded lists or raise counters, and the Fields lists name what is written and read back.
void PersonalAnalytics::AddResults(bool result) {
    RaceResults.push_back(result);
    CurrentSessionRaceResults.push_back(result);
    // Without the size test, end() - 200 would lie before begin(). A longer loaded list is cut in
    // one go: 250 results plus a new one lose the oldest 51.
    if (RaceResults.size() > kMaxRaceResults)
        RaceResults.erase(RaceResults.begin(), RaceResults.end() - kMaxRaceResults);
}

void PersonalAnalytics::AddActiveCar(std::string carModel) {
    ActiveCars.push_back(std::move(carModel));
    if (ActiveCars.size() > kMaxActiveCars) ActiveCars.erase(ActiveCars.begin(), ActiveCars.end() - kMaxActiveCars);
}

void PersonalAnalytics::AddUsingResource(std::string_view id, int amount) {
    if (id == "silver") SilverUsingCounter += amount;
    else if (id == "gold") GoldUsingCounter += amount;
}

void PersonalAnalytics::AddCardUpgrade(int money) {
    CardPartUpgradeCounter += 1;
    CardPartUpgradeMoneyCounter += money;
}

template <class V>
static void Fields(V& v, PersonalAnalytics& r) {
    v("RaceResults", r.RaceResults);
    v("ActiveCars", r.ActiveCars);
    v("SilverUsingCounter", r.SilverUsingCounter);
    v("GoldUsingCounter", r.GoldUsingCounter);
    v("CardPartUpgradeCounter", r.CardPartUpgradeCounter);
    v("CardPartUpgradeMoneyCounter", r.CardPartUpgradeMoneyCounter);
}

template <class V>
static void Fields(V& v, InterstitialAdsData& r) {
    // Saved as a number, so the enumerators must keep their values for existing documents to mean
    // the same.
    v("Group", r.Group);
}

NIGHTLANE_JSON_RECORD(PersonalAnalytics)
NIGHTLANE_JSON_RECORD(InterstitialAdsData)

}  // namespace DataModel
