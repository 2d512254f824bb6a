/** @file car_rules_test.cpp The car rules: parameters and rating, skills, experience and retries, claims, rival looks, the autorace, fuel, promo and pictures. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/console_capture.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/hash_md5.h"
#include "engine/random.h"
#include "garage/rules/car_data_extensions_skills.h"
#include "garage/rules/car_data_extensions_validate.h"
#include "garage/rules/car_fuel_utils.h"
#include "garage/rules/car_utils.h"
#include "garage/rules/promo_car_utils.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/car_data_extensions_params.h"
#include "profile/car_parameter_type.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

using namespace CarDataExtensions;
using DataModel::CarCardData;
using DataModel::CarData;

namespace {

using json = nlohmann::json;

// Starts with an empty configuration of its own making and a new profile. Each test loads just the
// tables it needs, and the rules under test find both through GlobalData, so state set by Load(),
// Own() and Profile() is what they see.
class CarRules : public testing_support::GlobalsTest {
protected:
    CarRules() { GlobalData::UserProfile = std::make_shared<UserData>(); }
    ~CarRules() override { GlobalData::UserProfile.reset(); }

    // Goes through the JSON text, as a real document would. The result is installed globally and
    // also returned, so a test can alter a row after parsing.
    std::shared_ptr<Configurations> Load(json tables) {
        auto config = Configurations::Load(tables.dump());
        GlobalData::Configurations = config;
        return config;
    }
    UserData& User() { return *GlobalData::UserProfile; }
    DataModel::ProfileData& Profile() { return *User().UserProfileData; }
    // The returned record is the same object the profile holds, so later changes to it are seen by
    // the rules.
    std::shared_ptr<CarData> Own(const std::string& model, int stars = 1) {
        auto car = std::make_shared<CarData>();
        car->Model = model;
        car->IsActive = true;
        car->Stars = stars;
        User().Cars.push_back(car);
        return car;
    }
    static CarCardData Card(const std::string& id, int level) {
        CarCardData card;
        card.Id = id;
        card.Level = level;
        return card;
    }
};

// A model with round numbers. c1 has a power and c2 has none, but both are ROCKET, so c2 adds
// nothing by itself and only helps to meet the combo of two.
json RocketModel(int active = 1) {
    return {{"Cars", {{{"id", "m"}, {"active", active}, {"enginePower", {100, 300}}, {"skillsMultPerStar", {0, 10}}}}},
            {"CarUpgradeCards",
             {{{"id", "c1"}, {"brand", "ROCKET"}, {"power", 50}, {"multPerLevel", {1.0, 1.2}}},
              {{"id", "c2"}, {"brand", "ROCKET"}, {"multPerLevel", {1.0, 1.2}}}}},
            {"Brands", {{{"id", "ROCKET"}, {"sortIndex", 1}}}},
            {"CarUpgradeCardsCombo",
             {{{"model", "m"}, {"stars", 2}, {"effect", 5}, {"parameters", {"enginePower"}}, {"combo", {"ROCKET:2"}}}}}};
}

TEST_F(CarRules, EnginePowerFollowsCardsStarsAndTheCombo) {
    auto config = Load(RocketModel());
    const CarConfig& m = *config->Cars_dic.at("m");
    const CarCardData c1 = Card("c1", 2), c2 = Card("c2", 1);
    // The card's 50 percent of the 100 to 300 range is 100, times 1.2 at level 2 is 120. The sum
    // of 220 gains 10 percent for the second star: 242. The null stands for an empty slot and is
    // skipped.
    EXPECT_FLOAT_EQ(CalculateCarParam(m, 2, {&c1, nullptr}, CarParameterType::ENGINE_POWER), 242) << "one ROCKET card";

    struct Case {
        const char* entry;
        float power;
    };
    // A met combo adds its effect of 5 percent: 242 x 1.05 = 254.1. Spaces around the parts are
    // accepted. A count that is too high, absent or not a number leaves the combo unmet and does
    // not throw.
    for (const Case& c : {Case{"ROCKET:2", 254.1f}, Case{" ROCKET : 2 ", 254.1f}, Case{"ROCKET:3", 242},
                          Case{"ROCKET2", 242}, Case{"ROCKET:two", 242}, Case{"ROCKET:", 242}}) {
        // The server's configuration may hold any text here.
        config->CarUpgradeCardsCombo[0].combo = {c.entry};
        EXPECT_NEAR(CalculateCarParam(m, 2, {&c1, &c2}, CarParameterType::ENGINE_POWER), c.power, 0.01) << c.entry;
    }

    Load(RocketModel(0));
    const CarConfig& off = *GlobalData::Configurations->Cars_dic.at("m");
    // A switched-off row yields the neutral 1 for a parameter, whatever cards are passed, and
    // still gets a rating.
    EXPECT_EQ(CalculateCarParam(off, 2, {&c1}, CarParameterType::ENGINE_POWER), 1.0f);
    EXPECT_EQ(CalculateCog(off, 2, {&c1}), 1073);
}

// 107.25 x 10 is 1072.5 and goes down to the even 1072, where rounding halves up would give 1073.
TEST_F(CarRules, RatingFormulaRoundsHalvesToEven) {
    // a = 1 and b = power: the product x 10 lands on the half.
    EXPECT_EQ(CalculateCog(107.25f, 0, 1, 53.667f, 0), 1072);
    // 1073.5 goes up to the even 1074, which rules out plain truncation.
    EXPECT_EQ(CalculateCog(107.35f, 0, 1, 53.667f, 0), 1074);
}

// Runs the rules on the built-in tables. The base constructor has made the profile by the time the
// configuration loads.
class BuiltinRules : public CarRules {
protected:
    // The fatal ASSERT form cannot be used in a constructor, so a failed load is reported and the
    // test body still runs.
    BuiltinRules() { EXPECT_TRUE(GlobalData::LoadConfigurations(true, true)); }
    // Legend cards at their top level: every range at its full bonus.
    void InstallLegends(CarData& car, const std::vector<std::string>& brands) {
        // The order has to match the car's card slots, since index i picks the slot name, the
        // brand and the entry in UpgradeCards. `brands` needs six entries.
        static const char* kSlots[] = {"engine", "nitro", "gearbox", "tyre", "steering", "special"};
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string id = std::string("uc_") + kSlots[i] + "_legend_" + brands[i];
            // The car stores only the card's id; the level comes from the card held in the
            // profile, so both have to be set. An id looks like uc_engine_legend_kinetic.
            Profile().CarUpgradeCards.push_back(Card(id, 8));
            car.UpgradeCards[i] = id;
        }
    }
};

TEST_F(BuiltinRules, RatingsSitOnTheRealScaleAndFullCardsReachTheMaximum) {
    auto hatch = Own("hatch_gt");
    // The second argument forces a refresh and the third includes the clan bonus. This call also
    // fills the cache that the check after the first card set relies on.
    EXPECT_EQ(GetCog(hatch.get(), false, true), 43);
    EXPECT_EQ(GetCogMin(*hatch), 43);
    EXPECT_EQ(GetCog(Own("compact_rs").get(), false, true), 48);

    InstallLegends(*hatch, {"kinetic", "kinetic", "kinetic", "kinetic", "kinetic", "kinetic"});
    EXPECT_EQ(GetCog(hatch.get(), false, true), 43) << "the cache answers until a refresh";
    EXPECT_EQ(GetCog(hatch.get(), true, true), 75);
    // The minimum ignores installed cards, so it stays at the bare car's 43.
    EXPECT_EQ(GetCogMin(*hatch), 43);

    // The first set is removed so that the profile holds just the six cards of the second.
    Profile().CarUpgradeCards.clear();
    InstallLegends(*hatch, {"vortex", "vortex", "kinetic", "kinetic", "kinetic", "kinetic"});
    // Clearing the cache works like a forced refresh: the next plain call computes the rating
    // again.
    ClearCogCache(*hatch);
    EXPECT_EQ(GetCog(hatch.get(), false, true), 82) << "vortex:2 met";
    EXPECT_EQ(GetCogMax(*hatch), 82) << "read from the skill arrays, which hold the full-bonus values";
}

TEST_F(BuiltinRules, WithoutClanBonusTheCacheIsNeitherReadNorWritten) {
    auto hatch = Own("hatch_gt");
    // 7 is far from the real rating of 43, so the result shows whether the cache answered.
    hatch->AddCacheValue(kCogCacheKey, 7);
    EXPECT_EQ(GetCog(hatch.get(), false, false), 43);
    // Still 7, so the call without the bonus did not write its 43 back.
    EXPECT_EQ(GetCog(hatch.get(), false, true), 7);
}

TEST_F(CarRules, SkillCurvesAndPrices) {
    // The four numbers are the first and last strength, then the first and last price, spread over
    // levels 1 to 10.
    Load({{"Cars", {{{"id", "m"}, {"active", 1}, {"power", {100, 200, 100, 1000}}, {"grip", {0, 2, 100, 1000}}}}},
          {"Constants", {{{"id", "skillLevelMax"}, {"value", "10"}}}}});
    auto car = Own("m");
    EXPECT_FLOAT_EQ(CalculateSkillPower(*car, "skill_power", 1), 100);
    // Strength grows by a constant factor per level: 100 x 2^(3/9) is about 125.99 at level 4. A
    // straight line would give 133.33.
    EXPECT_NEAR(CalculateSkillPower(*car, "skill_power", 4), 125.99, 0.01);
    EXPECT_NEAR(CalculateSkillPower(*car, "skill_power", 10), 200, 0.01);
    // A constant factor cannot be worked out from a first strength of 0, hence the neutral 1.
    EXPECT_EQ(CalculateSkillPower(*car, "skill_grip", 5), 1.0f) << "a first strength of 0 gives 1";
    for (auto [level, silver] : {std::pair{1, 100}, {2, 120}, {10, 1000}})
        EXPECT_EQ(CalculateSkillPrice(*car, "skill_power", level)[0].Amount, silver) << level;

    DataModel::CarSkillItem skill{"skill_power", 2};
    // Level 2 costs 120, so 119 is one short and 120 is exactly enough.
    Profile().Resources["silver"] = 119;
    EXPECT_FALSE(CanIncreaseSkill(*car, skill));
    Profile().Resources["silver"] = 120;
    EXPECT_TRUE(CanIncreaseSkill(*car, skill));
    skill.Level = 10;
    // Far more silver than any price here, so only the level cap can refuse.
    Profile().Resources["silver"] = 1000000;
    EXPECT_FALSE(CanIncreaseSkill(*car, skill)) << "at the cap";
    skill.Level = 0;
    EXPECT_EQ(GetSkillPrice(*car, skill)[0].Amount, 100) << "level 0 is priced as level 1";

    Load({{"Cars", {{{"id", "m"}, {"active", 1}, {"power", {100, 200, 100, 1000}}}}},
          {"Constants", {{{"id", "skillLevelMax"}, {"value", "1"}}}}});
    // The curve divides by the cap minus one, so a cap of 1 would divide by zero; 10 is used
    // instead.
    EXPECT_EQ(GetSkillLevelMax(*car), 10) << "a cap below 2 spans no curve";
}

TEST_F(CarRules, ExperienceRetriesAndPlate) {
    Load({{"Cars", {{{"id", "a"}, {"active", 1}}, {{"id", "b"}, {"active", 1}}, {{"id", "c"}, {"active", 1}}}},
          {"Quests", {{{"id", 1}, {"action", "collect"}, {"subject", "carXP"}}}}});
    // Quest 1 starts with no progress; it collects car experience.
    Profile().CrateQuest.Quests = {{1, 0}};
    auto a = Own("a");
    a->FinishCount = 30;
    // 30 - 50 stops at 0 and does not go negative.
    AddExperience(*a, -50);
    EXPECT_EQ(a->FinishCount, 0);
    EXPECT_EQ(Profile().CrateQuest.Quests[0].Progress, 0) << "a loss moves no quest";
    AddExperience(*a, 20);
    EXPECT_EQ(Profile().CrateQuest.Quests[0].Progress, 20);

    auto b = Own("b"), c = Own("c");
    // Planting cached ratings fixes the ranking b, c, a without any parameters in the tables.
    a->AddCacheValue(kCogCacheKey, 900);
    b->AddCacheValue(kCogCacheKey, 1500);
    c->AddCacheValue(kCogCacheKey, 1200);
    const std::vector<std::string> models{"a", "b", "c"};
    // Five retries over three cars give one each, and the two left over go to the highest ratings,
    // b and c. With three retries nothing is left over, so each car gets one.
    EXPECT_EQ(GetCarRaceRetryMax(*b, 5, models), 2);
    EXPECT_EQ(GetCarRaceRetryMax(*c, 5, models), 2);
    EXPECT_EQ(GetCarRaceRetryMax(*a, 5, models), 1);
    EXPECT_EQ(GetCarRaceRetryMax(*a, 3, models), 1);

    a->Nickname = "Racer 77!";
    FixNickname(*a);
    // The lower-case a and e, the space and the exclamation mark are dropped; the other letters
    // and the digits stay in order.
    EXPECT_EQ(a->Nickname, "Rcr77");
}

TEST_F(CarRules, ValidateKeepsCarsOfMissingRowsAndRepairsTheRest) {
    Load({{"Cars", {{{"id", "m"}, {"active", 1}, {"health", 100}, {"fuel", 10}, {"starsMax", 5}}, {{"id", "off"}, {"active", 0}}}},
          {"Constants", {{{"id", "skillLevelMax"}, {"value", "10"}}}}});
    auto kept = Own("ghost");
    auto paused = Own("off");
    // One car has no row at all and the other a switched-off row. Both give false and stay in the
    // profile, so a player keeps a car whose row goes away for a while.
    EXPECT_FALSE(Validate(*kept));
    EXPECT_FALSE(Validate(*paused));
    EXPECT_EQ(User().Cars.size(), 2u);

    auto car = Own("m");
    // Health and fuel match the row, which leaves the parts and skills as the values out of range.
    car->Health = 100;
    car->Fuel = 10;
    car->ExternalParts = {{"glass_001", DataModel::ExternalPartType::glass}, {"x", static_cast<DataModel::ExternalPartType>(99)}};
    car->Skills = {{"skill_power", 0}, {"skill_nitro", 42}};
    EXPECT_TRUE(Validate(*car));
    // The part with type 99 is removed and the glass one stays.
    ASSERT_EQ(car->ExternalParts.size(), 1u);
    // Levels are clamped into 1 to skillLevelMax: 0 becomes 1 and 42 becomes 10.
    EXPECT_EQ(car->Skills[0].Level, 1);
    EXPECT_EQ(car->Skills[1].Level, 10);
}

TEST_F(CarRules, ClaimsAndStarsFollowTheBlueprintsHeld) {
    // The first entry of blueprintsPerStar is the price of claiming the car, the next the price of
    // its second star.
    Load({{"Cars",
           {{{"id", "a"}, {"active", 1}, {"blueprintId", "bp_a"}, {"starsDefault", 1}, {"starsMax", 5}, {"blueprintsPerStar", {10, 20}}},
            {{"id", "b"}, {"active", 1}, {"blueprintId", "bp_b"}, {"starsDefault", 1}, {"starsMax", 5}, {"blueprintsPerStar", {5}}},
            {{"id", "off"}, {"active", 0}, {"blueprintId", "bp_off"}, {"starsDefault", 1}, {"blueprintsPerStar", {1}}}}}});
    // One blueprint short for a, and plenty for the switched-off car, so neither may be claimed.
    Profile().Resources = {{"bp_a", 9}, {"bp_off", 50}};
    EXPECT_FALSE(CarUtils::GetCanClaimCar("bp_a"));
    EXPECT_FALSE(CarUtils::CanClaimCars());
    EXPECT_FALSE(CarUtils::GetCanClaimCar("bp_off")) << "a switched-off row claims nothing";
    EXPECT_FALSE(CarUtils::GetCanClaimCar("bp_none"));
    Profile().Resources["bp_a"] = 10;
    EXPECT_TRUE(CarUtils::GetCanClaimCar("bp_a"));
    EXPECT_TRUE(CarUtils::CanClaimCars());
    Profile().FirstBlueprintsPrice["bp_a"] = "crate";
    // The argument is the model and the stored first price joined by a colon; without a stored
    // price it says free.
    EXPECT_EQ(CarUtils::ClaimScreenArgument(*GlobalData::Configurations->Cars_dic.at("a")), "a:crate");
    EXPECT_EQ(CarUtils::ClaimScreenArgument(*GlobalData::Configurations->Cars_dic.at("b")), "b:free");

    auto a = Own("a");
    // Owning the car turns its blueprints from a claim into a star upgrade, which needs the second
    // entry, 20.
    EXPECT_FALSE(CarUtils::GetCanClaimCar("bp_a")) << "owned";
    EXPECT_FALSE(CarUtils::GetCanStarUpgrade("bp_a")) << "10 of 20";
    Profile().Resources["bp_a"] = 20;
    EXPECT_TRUE(CarUtils::GetCanStarUpgrade("bp_a"));
    // Two stars would need a third entry, which the table lacks although starsMax is 5.
    a->Stars = 2;
    EXPECT_FALSE(CarUtils::GetCanStarUpgrade("bp_a")) << "at the last star of the table";
    // No blueprints are held for b, and the third car is switched off, so only a could have lit
    // the marker.
    EXPECT_FALSE(CarUtils::GetGarageMarker()) << "past the table whatever starsMax says";
}

TEST_F(CarRules, AutoraceHoldsItsRatio) {
    Load({{"Constants", {{{"id", "autorace_chances"}, {"value", "7,10"}}}}});
    auto& window = Profile().SeriesAutoraceResults;
    window = {true, true, true, true, true, true, true, false, false};
    testing_support::ConsoleCapture log;
    engine::Random::Seed(1);
    // Seven wins are already in the window, the full share of 7 in 10, so the tenth result must be
    // a loss whatever the random draw says.
    EXPECT_FALSE(CarUtils::GetAutoraceResult());
    EXPECT_NE(log.AllText().find("[GetAutoraceResult] Result: False. Chance: 7/10. Prev values: wins 7 / looses 2"),
              std::string::npos);
    EXPECT_EQ(window.size(), 10u);
    CarUtils::GetAutoraceResult();
    EXPECT_EQ(window.size(), 1u) << "a full window empties first";

    // Three losses use up the share of losses, so the next seven results must be wins.
    window = {false, false, false};
    for (int i = 0; i < 20; ++i) {
        // Clears a full window before the rule would, which changes nothing in the outcome. In 20
        // rounds the window fills twice, after 7 rounds and after 17.
        if (window.size() >= 10) window.clear();
        CarUtils::GetAutoraceResult();
        if (window.size() == 10) { EXPECT_EQ(std::count(window.begin(), window.end(), true), 7); }
    }

    // Breaks the value after parsing, through the returned configuration.
    Load({{"Constants", {{{"id", "autorace_chances"}, {"value", "7,10"}}}}})->Constants_dic["autorace_chances"] = "7,x";
    window = {true, true, true, true, true, true, true};
    // With seven wins present, a loss is certain only if the limit is still 7.
    EXPECT_FALSE(CarUtils::GetAutoraceResult()) << "a broken value keeps 7,10";
}

TEST_F(CarRules, RivalsGetPaintsAndWheelsNotYetTaken) {
    Load({{"Cars", {{{"id", "m"}, {"active", 1}, {"bodyPaints", {"Red", "Blue", "Green"}}}}},
          {"Stance", {{{"modelId", "m"}, {"id", "default"}, {"tyre", "tyre_000"}}}}});
    const CarConfig* row = &*GlobalData::Configurations->Cars_dic.at("m");
    // Several seeds, so that distinct looks cannot pass by one lucky draw.
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::Seed(seed);
        // Black is not among this model's paints, so all three remain free for the first three
        // rivals.
        User().rivalCarColors = {"Black"};
        User().rivalWheelColors.clear();
        std::set<std::string> paints;
        std::set<std::string> rims;
        for (int i = 0; i < 5; ++i) {
            CarData car;
            car.Model = "m";
            car.ExternalParts = {{"disk_001", DataModel::ExternalPartType::disk}, {"tyre_001", DataModel::ExternalPartType::tyre}};
            CarUtils::RandomizeCarView(car, row);
            for (const auto& m : car.Materials) {
                // The model has three paints, so only the first three cars can be required to
                // differ; the fourth has to repeat one.
                if (m.Type == DataModel::MaterialType::body && i < 3) paints.insert(m.Paints.at(0));
                // A rim look is its pair of paints, so both are joined into one key. Four cars
                // must differ in it.
                if (m.Type == DataModel::MaterialType::rim && i < 4) rims.insert(m.Paints.at(0) + m.Paints.at(1));
            }
            EXPECT_EQ(car.StanceId, "default");
            // The stance's tyre replaces the one the car came with.
            EXPECT_EQ(car.ExternalParts[1].PartId, "tyre_000");
        }
        EXPECT_EQ(paints.size(), 3u) << "seed " << seed;
        EXPECT_EQ(rims.size(), 4u) << "seed " << seed;
        // Five cars were dressed, yet the list of taken wheel looks ends at four.
        EXPECT_EQ(User().rivalWheelColors.size(), 4u);
    }
}

TEST_F(CarRules, FuelRegeneratesByWholeUnits) {
    // One unit takes 600 seconds, the tank holds 10, and skipping a minute costs 2 gold.
    Load({{"Cars", {{{"id", "m"}, {"active", 1}, {"fuel", 10}}}},
          {"Constants", {{{"id", "fuelRegenTime"}, {"value", "600"}}, {{"id", "gold_for_opening_per_min"}, {"value", "2"}}}}});
    const DateTime now = GameDateTime::UtcNow();
    auto car = Own("m");
    struct Case {
        int fuel;
        int minutesAgo;
        int fuelAfter;
        bool stamped;
        float returned;
    };
    // After 25 minutes two whole units are added: 7 becomes 9, the stamp moves and a full 600
    // seconds is awaited. From 8 the tank fills, and 9999 means nothing to wait for. After 7
    // minutes no unit is due, so the stamp stays and 600 - 420 = 180 seconds remain.
    for (const Case& c : {Case{7, 25, 9, true, 600}, Case{8, 25, 10, true, 9999}, Case{8, 7, 8, false, 180}}) {
        car->Fuel = c.fuel;
        car->LastFuelUpdate = now - TimeSpan::FromSeconds(60LL * c.minutesAgo);
        const DateTime before = car->LastFuelUpdate;
        const float next = CarFuelUtils::CarCheckFuel(*car);
        EXPECT_EQ(car->Fuel, c.fuelAfter) << c.fuel << " " << c.minutesAgo;
        EXPECT_EQ(car->LastFuelUpdate != before, c.stamped);
        EXPECT_NEAR(next, c.returned, 1) << c.fuel << " " << c.minutesAgo;
    }
    car->Fuel = 8;
    car->LastFuelUpdate = now + TimeSpan::FromHours(5);
    EXPECT_NEAR(CarFuelUtils::CarCheckFuel(*car), 600, 1) << "a last update in the future counts as none elapsed";
    // The stamp is also pulled back from the future, so regeneration does not stall for five
    // hours.
    EXPECT_LE(car->LastFuelUpdate, GameDateTime::UtcNow());

    const DateTime fourMinutes = now - TimeSpan::FromSeconds(240);
    // Six of the ten minutes remain, at 2 gold each: 12. A full tank costs nothing.
    EXPECT_EQ(CarFuelUtils::GetRestoreResource(9, 10, 1, fourMinutes).Amount, 12);
    EXPECT_EQ(CarFuelUtils::GetRestoreResource(10, 10, 1, fourMinutes).Amount, 0);
    // An hour is past the ten minutes, so the remainder would be negative; the price stops at 0.
    EXPECT_EQ(CarFuelUtils::GetRestoreResource(9, 10, 1, now - TimeSpan::FromHours(1)).Amount, 0) << "never pays the player";
    // An empty list has nothing to refill and gives the same 9999 as a full tank.
    EXPECT_EQ(CarFuelUtils::CheckRestoreFuel({}), 9999);
}

TEST_F(CarRules, PromoPeriods) {
    // Half a minute yields the same 1800 seconds as 30 minutes, while 45 is taken as given: 2700.
    for (auto [minutes, period] : {std::pair{"0.5", 1800.0f}, {"30", 1800.0f}, {"45", 2700.0f}}) {
        Load({{"Constants", {{{"id", "promoCarTimeMinutes"}, {"value", minutes}}}}});
        Profile().StartTimePromoCar = GameDateTime::UtcNow() - TimeSpan::FromSeconds(10);
        // The period started ten seconds ago, so 1790 of 1800 seconds remain. The tolerance of 1
        // covers time passing during the test.
        EXPECT_NEAR(PromoCarUtils::ChechUpdatePromoCar(), period - 10, 1) << minutes;
        EXPECT_EQ(Profile().PromoCar, "");
    }
}

TEST_F(CarRules, PicturesAreKeyedByTheRecordId) {
    CarData car;
    car.Id = "abc";
    // The prefix occurs twice: in front of the id before hashing, and again in front of the hash.
    EXPECT_EQ(CarUtils::GetCarRenderKey(car), "c_rend_" + HashMD5::Md5Sum("c_rend_abc"));
    CarData other;
    EXPECT_NE(CarUtils::GetCarRenderKey(other), CarUtils::GetCarRenderKey(car));
    // A null car still yields a picture, an orange placeholder four pixels wide, so callers have
    // something to draw.
    const auto missing = CarUtils::GetCarRender(nullptr);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->width, 4);
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(missing->pixels.at(0), (engine::Color32{255, 165, 0, 255}));
}

}  // namespace
