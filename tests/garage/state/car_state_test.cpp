/** @file car_state_test.cpp The derived car state, its manager's list and order, and the car tiles. */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "garage/state/car_context.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

using json = nlohmann::json;

// Checks how a car's derived state follows from the profile and the configuration tables, and how
// that state drives the car list and its tiles. Each test starts from one small set of tables and
// a new profile, then edits owned cars, resources or cards straight in that profile. A state
// object shows such an edit after its update method runs or an event is dispatched, so the tests
// edit first, refresh second and check last. Tables and profile are globals, and the fixture fills
// both before it creates the manager.
json CarInLeague(const std::string& id, int league, json extra = json::object()) {
    json row = {{"id", id},           {"active", 1},          {"blueprintId", "bp_" + id}, {"starsDefault", 1},
                {"starsMax", 5},      {"leagueLock", league}, {"enginePower", {100, 200}}, {"nitroPower", {40, 50}},
                {"mass", {1400, 1360}}, {"traction", {0.8, 0.83}}, {"gearbox", {0.5, 0.46}},
                {"blueprintsPerStar", {10, 20, 40, 60, 90}}};
    // Keys in `extra` replace the defaults above, so `near` gets engine power {300, 400} and `off`
    // gets active 0 with the rest of the row unchanged.
    row.update(extra);
    return row;
}

class CarState : public testing_support::GlobalsTest {
protected:
    CarState() {
        // `far` needs league 3 while the League table ends at 2, which makes it the locked car.
        // The two engine cards differ in id alone, so the level decides which one is better.
        GlobalData::Configurations = Configurations::Load(
            json{{"Cars", {CarInLeague("a", 1), CarInLeague("b", 1), CarInLeague("far", 3),
                           CarInLeague("near", 1, {{"enginePower", {300, 400}}}), CarInLeague("off", 1, {{"active", 0}})}},
                 {"CarUpgradeCards",
                  {{{"id", "uc_engine_1"}, {"type", "engine"}, {"rarity", "legend"}, {"cardsPerLevel", {2, 4}},
                    {"multPerLevel", {1.0, 1.1, 1.2}}, {"power", 60}},
                   {{"id", "uc_engine_2"}, {"type", "engine"}, {"rarity", "legend"}, {"cardsPerLevel", {2, 4}},
                    {"multPerLevel", {1.0, 1.1, 1.2}}, {"power", 60}}}},
                 {"Resources",
                  {{{"id", "bp_a"}, {"type", "blueprint"}, {"rarity", "rare"}},
                   {{"id", "uc_engine_1"}, {"type", "ucard"}},
                   {{"id", "silver"}, {"type", "money"}}}},
                 {"CarTechLevels", {{{"index", 1}, {"cogMin", 0}}, {{"index", 2}, {"cogMin", 40}}}},
                 {"League", {{{"index", 1}, {"ratingMin", 0}}, {{"index", 2}, {"ratingMin", 300}}}}}
                .dump());
        GlobalData::UserProfile = std::make_shared<UserData>();
        manager = &engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
    }
    ~CarState() override { GlobalData::UserProfile.reset(); }

    UserData& User() { return *GlobalData::UserProfile; }
    DataModel::ProfileData& Profile() { return *User().UserProfileData; }
    // The profile and the caller share one car object, so a later write through the returned
    // pointer, such as `a->Stars = 5`, is what the next refresh reads.
    std::shared_ptr<DataModel::CarData> Own(const std::string& model, int stars = 1) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = model;
        car->IsActive = true;
        car->Stars = stars;
        User().Cars.push_back(car);
        return car;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> models;
        for (const auto& car : manager->cars) models.push_back(car->Model);
        return models;
    }

    CarContextManager* manager = nullptr;
};

TEST_F(CarState, StarsHintsAndColours) {
    auto a = Own("a", 3);
    CarContextGlobal state(*GlobalData::Configurations->Cars_dic.at("a"));
    Profile().Resources["bp_a"] = 60;
    state.UpdateProperties();
    EXPECT_TRUE(state.IsClaimed);
    // With three stars the next price is entry 3 of {10, 20, 40, 60, 90}, which is 60. Holding
    // exactly the price is enough for the upgrade.
    EXPECT_EQ(state.BlueprintsHint, "60/60");
    EXPECT_TRUE(state.CanStarsUpgrade);
    EXPECT_EQ(state.ColorStar3, state.RarityColor);
    EXPECT_EQ(state.ColorStar4, state.starUnactiveColor);
    EXPECT_NE(state.RarityColor, state.starUnactiveColor);

    a->Stars = 5;
    state.UpdateProperties();
    // Five stars equal starsMax, so there is no next price to show, and the 60 blueprints still
    // held no longer allow an upgrade.
    EXPECT_EQ(state.BlueprintsHint, "MAX");
    EXPECT_FALSE(state.CanStarsUpgrade);
    EXPECT_EQ(state.ColorStar5, state.RarityColor);

    CarContextGlobal unowned(*GlobalData::Configurations->Cars_dic.at("b"));
    unowned.UpdateProperties();
    EXPECT_TRUE(unowned.NoBlueprints);
    EXPECT_FALSE(unowned.BluerpintsNotClaimed);
    // A car that is not owned is measured against the first price, 10.
    EXPECT_EQ(unowned.BlueprintsHint, "0/10");
    EXPECT_FALSE(unowned.CanClaim);
}

TEST_F(CarState, ACardSeenOnTheCarNeverCountsAsBetter) {
    auto a = Own("a");
    a->UpgradeCards[0] = "uc_engine_1";
    DataModel::CarCardData installed, seen;
    installed.Id = "uc_engine_1";
    installed.Level = 2;
    seen.Id = "uc_engine_2";
    seen.Level = 3;
    // Naming the car in CarModels marks the card as seen on it. That alone keeps this level 3 card
    // from counting as better than the installed level 2 one.
    seen.CarModels = {"a"};
    Profile().CarUpgradeCards = {installed, seen};
    CarContextGlobal state(*GlobalData::Configurations->Cars_dic.at("a"));
    state.UpdateProperties();
    EXPECT_EQ(state.CanTechInstallBetterCount, 0);
    EXPECT_EQ(state.CanTechInstallNewCount, 0) << "no owned card for the other slots";

    // The profile holds copies of the two cards, so the edit goes to its own element; changing the
    // local `seen` here would have no effect.
    Profile().CarUpgradeCards[1].CarModels.clear();
    state.UpdateProperties();
    EXPECT_EQ(state.CanTechInstallBetterCount, 1);
    EXPECT_TRUE(state.CanTechInstall);
}

TEST_F(CarState, ActionableOwnedCarsComeFirstAndLockedLeaguesLast) {
    auto a = Own("a"), b = Own("b");
    a->AddCacheValue(CarDataExtensions::kCogCacheKey, 900);
    b->AddCacheValue(CarDataExtensions::kCogCacheKey, 1200);
    // At one star the next price is entry 1, which is 20, so `a` can be upgraded and `b`, with no
    // blueprints, cannot.
    Profile().Resources["bp_a"] = 20;
    manager->CreateListCars();
    ASSERT_EQ(manager->cars.size(), CarContextManager::CountListedCars());
    EXPECT_EQ(manager->cars.size(), 4u) << "the inactive row has no state";
    // The list's own refresh computed the ratings afresh; the order reads the cache, so set it again.
    a->AddCacheValue(CarDataExtensions::kCogCacheKey, 900);
    b->AddCacheValue(CarDataExtensions::kCogCacheKey, 1200);
    manager->SortCarsList();
    // The upgrade puts `a` ahead of `b` in spite of 900 against 1200. The unowned `near` follows
    // the owned cars, and the locked `far` ends the list.
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "near", "far"})) << "the 900 car can take a star";
}

TEST_F(CarState, OnlyCardAndBlueprintChangesMarkTheListStale) {
    // The list is built first so that the flag starts out cleared and the silver event is seen to
    // leave it so.
    manager->CreateListCars();
    ProfileResourcesChangedEvent silver("silver", 0, 5, "test", "");
    EventManager::DispatchEvent(silver);
    EXPECT_FALSE(manager->isNeedUpdate);
    ProfileResourcesChangedEvent blueprint("bp_a", 0, 5, "test", "");
    EventManager::DispatchEvent(blueprint);
    EXPECT_TRUE(manager->isNeedUpdate);
    // The full refresh is what clears the mark again.
    manager->UpdatePropertiesAllCars();
    EXPECT_FALSE(manager->isNeedUpdate);
    EXPECT_EQ(manager->GetCarGlobal("off"), nullptr);
}

TEST_F(CarState, RisesOfTheActiveCarsRatingEarnTuningPoints) {
    auto a = Own("near");
    Profile().ActiveCarModel = "near";
    // This state is for `b`, not the active car, so its made-up ratings stay apart from the tuning
    // points counted for `near` below.
    CarContextGlobal seeded(*GlobalData::Configurations->Cars_dic.at("b"));
    seeded.Cog(1200);
    seeded.Cog(1300);
    EXPECT_EQ(seeded.PrevCog(), 1200) << "only the first rating seeds the baseline";
    // The handler rates the car afresh; the baseline sits 50 below or above that rating.
    const int real = CarDataExtensions::GetCog(a.get(), true, true);
    // Keeps the lower baseline, the rating less 50, above 1, so that it is a real earlier rating
    // and not an empty one.
    ASSERT_GT(real, 51);
    CarContextGlobal rising(*GlobalData::Configurations->Cars_dic.at("near"));
    // The first rating given becomes the baseline. If the fresh rating is 500, the baseline is 450
    // and the event finds a rise of 50, worth 50 points.
    rising.Cog(real - 50);
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    // Starts at 0 so that a profile without a tuning row for `near` fails the check below.
    int points = 0;
    for (const auto& t : Profile().CarTunings)
        if (t.CarModel == "near") points = t.TuningPoints;
    EXPECT_EQ(points, 50);
    EXPECT_TRUE(User().UpdateCarCogRank);

    CarContextGlobal falling(*GlobalData::Configurations->Cars_dic.at("near"));
    // For a fresh rating of 500 the baseline is now 550, a fall of 50. `rising` is still in scope,
    // so paying its earlier rise a second time would show up as 100.
    falling.Cog(real + 50);
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    for (const auto& t : Profile().CarTunings)
        if (t.CarModel == "near") { EXPECT_EQ(t.TuningPoints, 50) << "a fall adds none"; }
}

TEST_F(CarState, TilesCopyTheStateAndLayOutByBlueprints) {
    CarContext inactive(*GlobalData::Configurations->Cars_dic.at("off"));
    inactive.UpdateProperties();
    EXPECT_EQ(inactive.Cog.Get(), 0) << "an inactive model shows nothing";

    CarContext near(*GlobalData::Configurations->Cars_dic.at("near"));
    near.UpdatePropertiesNotImage();
    EXPECT_GT(near.Cog.Get(), 80);
    // Tier 1 starts at 0 and tier 2 at 40, so the divisor is 40. The progress is not capped at 1:
    // a rating of 100 gives 2.5.
    EXPECT_FLOAT_EQ(near.CogProgress.Get(), static_cast<float>(near.Cog.Get()) / 40) << "unowned: the tier of rating 0";

    near.UpdateLayout(1);
    // With no blueprints the tile is drawn in by 20 on each side: the minimum corner moves by +20
    // and the maximum by -20.
    EXPECT_EQ(near.OffsetMin.Get(), (engine::Vector2{20, 20}));
    EXPECT_EQ(near.OffsetMax.Get(), (engine::Vector2{-20, -20}));
    // A single blueprint brings the full-size layout, although the first star costs 10.
    Profile().Resources["bp_near"] = 1;
    near.UpdateLayout(1);
    EXPECT_EQ(near.OffsetMin.Get(), (engine::Vector2{0, 0}));

    int picked = 0;
    near.CarSelected.AddListener([&](CarContext&) { ++picked; });
    near.OnClick();
    EXPECT_EQ(picked, 1);
}

}  // namespace
