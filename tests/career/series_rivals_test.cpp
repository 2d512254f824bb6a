/** @file series_rivals_test.cpp The series bots row, the offline rivals and the cog window of matchmade rivals. */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "career/career_fixture.h"
#include "career/series_utils.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_params.h"
#include "race/car_data_extensions_race.h"
#include "race/generation/series_utils_race.h"

namespace {

using career_test::CareerTest;

class SeriesRivals : public CareerTest {};
// An empty component, needed only as something that can run a routine.
class Runner : public engine::Component {};

TEST_F(SeriesRivals, TheStreakChoosesTheBotsRowAndAShortTableGivesItsLast) {
    // The row is the streak plus one: no wins give row 1, seven wins row 8.
    EXPECT_EQ(SeriesUtils::BotsRowFor(0)->id, 1) << "a fresh profile";
    EXPECT_EQ(SeriesUtils::BotsRowFor(7)->id, 8) << "seven wins: the eighth row";
    auto shorter = career_test::MakeConfiguration();
    shorter->SeriesBots.resize(5);
    // A new configuration replaces the global one, so the fixture's own table is not cut.
    GlobalData::Configurations = shorter;
    EXPECT_EQ(SeriesUtils::BotsRowFor(7)->id, 5) << "a shorter table gives its last row";
}

TEST_F(SeriesRivals, OfflineRivalsDriveOtherCarsThanThePlayersAndEachOther) {
    const auto rivals = SeriesUtils::GenerateSeriesRivals(RaceOrigin::CrowdRaces, 3);
    ASSERT_EQ(rivals.size(), 3u);
    std::set<std::string> models;
    // Below any real strength, so the first rival always passes the order check.
    int lastCog = -1;
    for (const auto& rival : rivals) {
        const std::string model = rival->CarData()->Model.value_or("");
        EXPECT_NE(model, "car_0") << "the player's active car";
        EXPECT_NE(model, "d_c") << "the range car is no car of the game";
        models.insert(model);
        EXPECT_EQ(rival->MemberType, RaceMemberType::Bot);
        const int cog = CarDataExtensions::GetCog(*rival);
        EXPECT_LE(lastCog, cog) << "ordered by cog, weakest first";
        lastCog = cog;
    }
    EXPECT_EQ(models.size(), 3u) << "no car twice";
}

TEST_F(SeriesRivals, RivalsTakeTheCoefficientsOfTheirBotsRowExceptInDrift) {
    // Set before the rivals are generated, since the streak is read from the profile at that
    // moment. Two wins choose row 3.
    Profile().SeriesCrowdRaces.Wins = 2;  // row 3: every coefficient 1.03
    for (const auto& rival : SeriesUtils::GenerateSeriesRivals(RaceOrigin::CrowdRaces, 3))
        EXPECT_FLOAT_EQ(rival->Parameters->PowerCoeff, 1.03f);
    // The streak is still two wins, so only the drift kind explains the neutral 1.0.
    for (const auto& rival : SeriesUtils::GenerateSeriesRivals(RaceOrigin::DriftTrains, 3)) {
        EXPECT_FLOAT_EQ(rival->Parameters->PowerCoeff, 1.0f);
        EXPECT_FLOAT_EQ(rival->Parameters->WeightCoeff, 1.0f);
    }
}

TEST_F(SeriesRivals, TooFewActiveCarsGiveFewerRivalsAndAWarning) {
    // With two cars in the table and one of them the player's, a single model is left for three
    // places.
    GlobalData::Configurations = career_test::MakeConfiguration(2);  // car_0 is the player's
    const auto rivals = SeriesUtils::GenerateSeriesRivals(RaceOrigin::TimeTrials, 3);
    EXPECT_EQ(rivals.size(), 1u);
    EXPECT_TRUE(Logged("only 1 of 3 rivals"));
}

TEST_F(SeriesRivals, TheCogWindowKeepsItsBoundsAndDropsWhatLiesOutside) {
    // A best car of cog 1000 with Max 10 and Min 20: 800..1100.
    const std::vector<int> cogs{799, 800, 1100, 1101, 950};
    SeriesUtils::SeriesRivals rivals;
    // All members are built on the same car and would rate alike, so each one's cog is looked up
    // by its address. The shared pointers keep those addresses valid while the members are in the
    // list.
    std::map<const RaceMember*, int> cogOf;
    for (int cog : cogs) {
        auto member = std::make_shared<RaceMember>(GlobalData::UserProfile->Cars.front(), RaceMemberType::Bot);
        cogOf[member.get()] = cog;
        rivals.push_back(member);
    }
    // Takes the lower percentage first, then the upper: 1000 less 20 percent is 800, plus 10
    // percent is 1100. Both bounds belong to the window, so 799 and 1101 are the nearest to drop
    // out.
    SeriesUtils::KeepWithinCogWindow(rivals, 1000, 20, 10, [&](const RaceMember& m) { return cogOf.at(&m); });
    std::vector<int> kept;
    for (const auto& r : rivals) kept.push_back(cogOf.at(r.get()));
    EXPECT_EQ(kept, (std::vector<int>{800, 1100, 950})) << "order kept, not sorted again";
}

TEST_F(SeriesRivals, ValidatingARecordRaisesTheChapterAndAppliesAPendingReset) {
    // The fields are wins, chapter and pending reset. The reset sets the five wins to 0 and clears
    // its own flag, while chapter 0 is raised to 1, the lowest valid one.
    DataModel::SeriesProgressData pending{5, 0, true};
    SeriesUtils::Validate(pending);
    EXPECT_EQ(pending, (DataModel::SeriesProgressData{0, 1, false}));
    // Without the flag the wins stay.
    DataModel::SeriesProgressData kept{5, 3, false};
    SeriesUtils::Validate(kept);
    EXPECT_EQ(kept.Wins, 5);
}

TEST_F(SeriesRivals, OfflineTheMatchmakingRoutineNeverAsksTheServer) {
    // Shared with the routine, which fills it while it runs, after the call that created it has
    // returned.
    auto result = std::make_shared<SeriesUtils::SeriesRivals>();
    auto routine = SeriesUtils::GenerateSeriesRivalsOfflineOnline(RaceOrigin::GhostRaces, result);
    auto& runner = engine().CreateObject("Runner").AddComponent<Runner>();
    runner.StartRoutine(std::move(routine));
    Frames(2);
    EXPECT_EQ(result->size(), 3u) << "no application manager: offline, three rivals at once";
}

}  // namespace

namespace {

class SeriesTour : public career_test::CareerTest {
protected:
    // Five reward tiers against two prizes for car_0, and different points for the two lowest tech
    // levels, so that repeated prizes and level steps show up in the results.
    SeriesTour() {
        auto config = career_test::MakeConfiguration();
        for (int i = 0; i < 5; ++i) {
            CarRacingRewardsConfig tier;
            tier.index = i;
            tier.prizeVip = "vip_" + std::to_string(i);
            config->CarRacingRewards.push_back(tier);
        }
        config->Cars[0].tourPrizes = {"p0", "p1"};
        auto& levels = config->CarTechLevels;
        levels[0].racingPointsPerWin = 2;
        levels[1].racingPointsPerWin = 5;
        GlobalData::Configurations = config;
    }
};

TEST_F(SeriesTour, ACarWithFewerPrizesThanTiersRepeatsItsLast) {
    // The first tier has no car prize, the next two take p0 and p1, and the last two repeat p1.
    // The list is thus always as long as the tier table.
    EXPECT_EQ(SeriesUtils::GetAllRacingTourPrizes("car_0"), (std::vector<std::string>{"", "p0", "p1", "p1", "p1"}));
    EXPECT_EQ(SeriesUtils::GetAllRacingTourPrizesVIP().back(), "vip_4");
}

TEST_F(SeriesTour, RacingPointsFollowTheOwnedCarsTechLevel) {
    // The second tech level begins at cog 1000. The expected points are worked out from the car's
    // actual cog, so the test holds on either side of that limit.
    const int cog = CarDataExtensions::GetCog(GlobalData::UserProfile->Cars.front().get(), false, true);
    const int expected = cog >= 1000 ? 5 : 2;
    EXPECT_EQ(SeriesUtils::GetAdditionalRatingPoints("car_0", 6), expected) << "cog " << cog;
    EXPECT_EQ(SeriesUtils::GetMaxAdditionalRatingPoints("car_0"), expected);
    EXPECT_EQ(SeriesUtils::GetAdditionalRatingPointsPrevCog("car_0"), 2) << "the bottom level is its own previous";
    EXPECT_EQ(SeriesUtils::GetAdditionalRatingPointsNextCog("car_0"), 5);
    EXPECT_EQ(SeriesUtils::GetAdditionalRatingPoints("car_3"), 0) << "not owned";
}

TEST_F(SeriesTour, ResettingEverySeriesKeepsAPendingWinReset) {
    Profile().SeriesDragRaces = {6, 3, true};
    // A second owned car, so the reset has to make a reward record for each of the two.
    Own("car_1");
    SeriesUtils::ResetAll();
    // Wins go to 0 and the chapter to 1, but the pending flag stays true, unlike in Validate,
    // which applies and clears it.
    EXPECT_EQ(Profile().SeriesDragRaces, (DataModel::SeriesProgressData{0, 1, true}));
    EXPECT_EQ(Profile().SeriesCarRewards.size(), 2u);
    EXPECT_EQ(Profile().SeriesDonutsLastID, 0);
}

}  // namespace
