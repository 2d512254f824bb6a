/** @file race_rewards_test.cpp Tour place factors and first-time prizes, PvP points and stakes, league cups, boosters and the tutorial crate, the cups preview and the index enumeration. */
#include <gtest/gtest.h>

#include "config/resource_records.h"
#include "generation_fixture.h"
#include "profile/game_date_time.h"
#include "race/generation/race_reward_generators.h"

using namespace generation_test;
using DataModel::Constants::ResourceItem;
using RaceRewardGenerators::Prizes;

namespace {

// The fixture builds a tiny economy of one league, one crate, one booster and a few constants, and
// the tests pass prize lists to the reward generators and compare the whole result. The amounts
// are chosen so that each source can be told apart: 100 silver for a league win, 50 more from the
// booster, 4 rating points for the tutorial race. Tests that need a gap or another value change
// the configuration or the profile first and then call the generator again.
class RewardsTest : public GenerationTest {
protected:
    RewardsTest() {
        LeagueConfig league;
        league.index = 1;
        league.ratingMin = 0;
        league.silverWin = 100;
        league.ratingWin = 4;
        config->League = {league};
        LeagueCratesConfig crate;
        crate.leagueIndex = 1;
        crate.type = "silver";
        crate.leaguePrice = 10;
        config->LeagueCrates = {crate};
        config->Boosters = {BoosterConfig{"booster_silver", 3600, 50, 0, ""}};
        // The three numbers belong to very easy, normal and hard, and the multiplier of 2 below
        // applies to wins and losses. A hard win gives 20 * 2 = 40 cups, a normal loss 2 * 2 = 4.
        Constant("raceLeagueCupsWin", "10, 15, 20");
        Constant("raceLeagueCupsLoose", "1,2,3");
        Constant("premiumCupsMult", "2");
        for (const char* id : {"silver", "gold"}) {
            ResourceConfig resource;
            resource.id = id;
            resource.type = "currency";
            config->Resources.push_back(resource);
        }
        // This runs once, after the tables above are filled. Tests later change constants,
        // boosters and crates in place without calling it again, and the generators must follow
        // those changes.
        Configurations::Optimize(*config);
    }

    void Constant(const std::string& key, const std::string& value) { config->Constants_dic[key] = value; }

    // The row is mission 2 of chapter 1. Its text "gold:5" has to come out as a prize of 5 gold.
    TourConfig Tour(int silver) const {
        TourConfig row;
        row.chapter = 1;
        row.number = 2;
        row.silver = silver;
        row.rewardFirstTime = "gold:5";
        return row;
    }
};

TEST_F(RewardsTest, TourPaysSilverByPlaceAndTheFirstTimePrizeOnlyForAWinNotYetMade) {
    struct Case {
        int cars;
        std::vector<int> silver;  ///< places 1, 2, ...
    };
    // The factors for four cars are 1, 0.5, 0.25 and 0.1. Smaller fields drop the middle ones, so
    // last place still gets 0.1: with three cars second place gets 25, with two it gets 10. A
    // count of 0 pays like four cars, and a lone car gets the full sum.
    for (const Case& c : std::vector<Case>{{4, {100, 50, 25, 10}}, {3, {100, 25, 10}}, {2, {100, 10}},
                                           {0, {100, 50, 25, 10}}, {1, {100}}}) {
        for (std::size_t place = 1; place <= c.silver.size(); ++place) {
            Prizes prizes, first;
            RaceRewardGenerators::GenerateReward(prizes, first, Tour(100), static_cast<int>(place), c.cars);
            // An assertion that ends the test is needed here, as the next line reads the first
            // element.
            ASSERT_EQ(prizes.size(), 1u);
            EXPECT_EQ(prizes[0], ResourceItem("silver", c.silver[place - 1])) << c.cars << " cars, place " << place;
            EXPECT_EQ(first.size(), place == 1 ? 1u : 0u) << c.cars << " cars, place " << place;
        }
    }
    // The factor is the decimal itself, so a product that is a half rounds to the even neighbour.
    struct Rounded {
        int silver, place, paid;
    };
    // For 25 silver in fourth place, 25 * 0.1 is exactly 2.5 and goes to the even 2, while 35
    // gives 3.5 and goes to 4. A factor slightly above 0.1 would push 2.5 up to 3. The row with 5
    // silver shows that a payment of 0 still leaves an entry in the list.
    for (const Rounded& r : std::vector<Rounded>{{25, 3, 6},    // 6.25
                                                 {25, 4, 2},    // 2.5
                                                 {45, 4, 4},    // 4.5
                                                 {35, 4, 4},    // 3.5
                                                 {15, 4, 2},    // 1.5
                                                 {5, 4, 0},     // 0.5
                                                 {26, 4, 3},    // 2.6
                                                 {10, 3, 2},    // 2.5
                                                 {7, 2, 4}}) {  // 3.5
        Prizes paid, none;
        RaceRewardGenerators::GenerateReward(paid, none, Tour(r.silver), r.place, 4);
        EXPECT_EQ(paid, (Prizes{{"silver", r.paid}})) << r.silver << " silver, place " << r.place;
    }
    Prizes prizes, first;

    // Mission 1-2 is done once the last mission of chapter 1 reached is 2.
    profile().TourLastChapter = 0;
    // The stored chapter counts from 0, so 0 here matches chapter 1 of the row. With 1 as the last
    // mission, further down, mission 2 is still open and the gold is paid.
    profile().TourLastMission = 2;
    first.clear();
    RaceRewardGenerators::GenerateReward(prizes, first, Tour(100), 1, 4);
    EXPECT_TRUE(first.empty());
    profile().TourLastMission = 1;
    RaceRewardGenerators::GenerateReward(prizes, first, Tour(100), 1, 4);
    EXPECT_EQ(first, (Prizes{{"gold", 5}}));
}

TEST_F(RewardsTest, PvpMovesPointsAndPaysTwiceTheStakeOfTheLastSlot) {
    profile().PvpLastSlot = std::make_shared<PvpSlot>();
    profile().PvpLastSlot->rate = {"silver", 300};
    // The entry put in beforehand must be gone afterwards, since the generator replaces the list
    // and does not append to it.
    Prizes prizes{{"xp", 1}};
    RaceRewardGenerators::GenerateRewardPVP(prizes, true);
    // Without the points constant a win gives 10 and a loss takes 5. The stake of 300 comes back
    // doubled as 600 on a win, and a loss adds no silver entry.
    EXPECT_EQ(prizes, (Prizes{{"pvp_points", 10}, {"silver", 600}}));
    RaceRewardGenerators::GenerateRewardPVP(prizes, false);
    EXPECT_EQ(prizes, (Prizes{{"pvp_points", -5}}));

    // The second number is written as a positive value and taken as a deduction, so 10 becomes
    // -10.
    Constant("pvpWinLoosePoints", "30,10");
    RaceRewardGenerators::GenerateRewardPVP(prizes, true);
    EXPECT_EQ(prizes, (Prizes{{"pvp_points", 30}, {"silver", 600}}));
    RaceRewardGenerators::GenerateRewardPVP(prizes, false);
    EXPECT_EQ(prizes, (Prizes{{"pvp_points", -10}}));

    Prizes tournament{{"silver", 5}};
    // A tournament win empties the list and adds nothing.
    RaceRewardGenerators::GenerateRewardTournament(tournament, true);
    EXPECT_TRUE(tournament.empty());
}

TEST_F(RewardsTest, LeagueCupsByDifficultyWithSilverOnlyForAWin) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    struct Case {
        bool won;
        ComplexityType complexity;
        Prizes prizes;
    };
    for (const Case& c : std::vector<Case>{
             {true, ComplexityType::HARD, {{"league_rating_points", 40}, {"silver", 100}}},
             {true, ComplexityType::VERY_EASY, {{"league_rating_points", 20}, {"silver", 100}}},
             {true, ComplexityType::AUTO, {{"league_rating_points", 0}, {"silver", 100}}},
             {false, ComplexityType::NORMAL, {{"league_rating_points", 4}}},
         }) {
        Prizes prizes;
        RaceRewardGenerators::GenerateRewardLeague(prizes, c.won, c.complexity, false);
        EXPECT_EQ(prizes, c.prizes) << static_cast<int>(c.complexity);
    }
}

TEST_F(RewardsTest, ASilverBoosterAddsItsValueAndCountsADailyUse) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    DataModel::BoosterData booster;
    booster.Id = "booster_silver";
    booster.Started = GameDateTime::UtcNow();
    profile().Boosters = {booster};
    saves = 0;
    Prizes prizes;
    RaceRewardGenerators::GenerateRewardLeague(prizes, true, ComplexityType::NORMAL, false);
    // Normal gives 15 * 2 = 30 cups, and the booster raises the silver from 100 to 150.
    EXPECT_EQ(prizes, (Prizes{{"league_rating_points", 30}, {"silver", 150}}));
    EXPECT_EQ(profile().Boosters[0].UsedInDay, 1);
    // The expected value is a second call of UtcNow, so the clock must give the same time for both
    // calls.
    EXPECT_EQ(profile().Boosters[0].LastUpdate, GameDateTime::UtcNow());
    EXPECT_GE(saves, 1);

    // Without its row the booster pays nothing and counts no use, and the gap is reported.
    config->Boosters.clear();
    testing_support::ErrorEvents errors;
    RaceRewardGenerators::GenerateRewardLeague(prizes, true, ComplexityType::NORMAL, false);
    EXPECT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(prizes, (Prizes{{"league_rating_points", 30}, {"silver", 100}}));
    // The count is still the 1 from the first race.
    EXPECT_EQ(profile().Boosters[0].UsedInDay, 1);
}

TEST_F(RewardsTest, TheTutorialRacePaysTheWinRatingAndFillsItsSilverCrateSlot) {
    profile().TutorialProgress = TutorialStage::FIRST_RACE;
    Prizes prizes;
    // The race is passed as lost and hard, which would ordinarily give 3 * 2 = 6 cups. The
    // tutorial pays the league's win rating of 4 instead.
    RaceRewardGenerators::GenerateRewardLeague(prizes, false, ComplexityType::HARD, true);
    EXPECT_EQ(prizes, (Prizes{{"league_rating_points", 4}}));
    ASSERT_EQ(profile().CrateStaticSlots.size(), 1u);
    EXPECT_EQ(profile().CrateStaticSlots[0].crateType, "silver");
    EXPECT_EQ(profile().CrateStaticSlots[0].cupsToOpen, 10);
    // The crate costs 10 cups and the race brought 4, which leaves 6.
    EXPECT_EQ(profile().CrateStaticSlots[0].cups, 6);  // the slot shows the 6 cups still needed

    // The slot is taken again, not doubled; no crate row for the league leaves it alone.
    RaceRewardGenerators::GenerateRewardLeague(prizes, true, ComplexityType::HARD, true);
    EXPECT_EQ(prizes, (Prizes{{"silver", 100}, {"league_rating_points", 4}}));
    EXPECT_EQ(profile().CrateStaticSlots.size(), 1u);
    config->LeagueCrates[0].leagueIndex = 2;
    // The value 1 is a marker: a refilled slot would show 6 again, so an unchanged 1 proves that
    // the slot was not touched.
    profile().CrateStaticSlots[0].cups = 1;
    testing_support::ErrorEvents errors;
    RaceRewardGenerators::GenerateRewardLeague(prizes, true, ComplexityType::HARD, true);
    EXPECT_EQ(profile().CrateStaticSlots[0].cups, 1);
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST_F(RewardsTest, MissingOrMalformedCupsConstantsPayNoCups) {
    profile().TutorialProgress = TutorialStage::COMPLETED;
    // The last text has a valid third number, which would give a hard win 30 * 2 = 60 cups. The
    // result of 0 shows that one bad part rejects the whole list. Each text must also report
    // exactly one error, so the recorder is made anew in each pass.
    for (const char* value : {"", "10, 20", "10, x, 30"}) {
        Constant("raceLeagueCupsWin", value);
        testing_support::ErrorEvents errors;
        Prizes prizes;
        RaceRewardGenerators::GenerateRewardLeague(prizes, true, ComplexityType::HARD, false);
        EXPECT_EQ(prizes, (Prizes{{"league_rating_points", 0}, {"silver", 100}})) << value;
        EXPECT_EQ(errors.entries.size(), 1u) << value;
    }
    config->Constants_dic.erase("raceLeagueCupsLoose");
    Prizes prizes;
    RaceRewardGenerators::GenerateRewardLeague(prizes, false, ComplexityType::HARD, false);
    EXPECT_EQ(prizes, (Prizes{{"league_rating_points", 0}}));
}

TEST_F(RewardsTest, TheCupsPreviewOfAnAutomaticRaceUsesTheNextAutomaticDifficulty) {
    EXPECT_EQ(RaceGenerators::GetPrizeCupForNextWin(true, ComplexityType::HARD), 40);
    EXPECT_EQ(RaceGenerators::GetPrizeCupForNextWin(false, ComplexityType::NORMAL), 30);
    profile().SettingsComplexity = "HARD";
    EXPECT_EQ(RaceGenerators::GetNextComplexity(), ComplexityType::HARD);
    // The preview turns AUTO into the next difficulty, here the fixed hard one, whereas the league
    // reward itself pays 0 cups for AUTO.
    EXPECT_EQ(RaceGenerators::GetPrizeCupForNextWin(false, ComplexityType::AUTO), 40);
    profile().SettingsComplexity = "";
    const ComplexityType next = RaceGenerators::GetNextComplexity();
    // The expected cups are worked out from the answer just received, so this check does not
    // depend on the profile's tutorial stage or stored index.
    const int expected = next == ComplexityType::VERY_EASY ? 20 : next == ComplexityType::NORMAL ? 30 : 40;
    EXPECT_EQ(RaceGenerators::GetPrizeCupForNextWin(false, ComplexityType::AUTO), expected);
}

TEST_F(RewardsTest, IndexesListEveryArrayInCountingOrder) {
    std::vector<std::vector<int>> result;
    // The arguments are the starting array, the first position to vary and the highest value,
    // which is included. Two positions with values 0 to 2 give 3 * 3 = 9 arrays, the last position
    // changing fastest.
    RaceRewardGenerators::GenerateIndexes({0, 0}, 0, 2, result);
    EXPECT_EQ(result, (std::vector<std::vector<int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    result.clear();
    // Starting at position 2 keeps the 5 and 7 in front, so only the last value runs from 0 to 1.
    RaceRewardGenerators::GenerateIndexes({5, 7, 0}, 2, 1, result);
    EXPECT_EQ(result, (std::vector<std::vector<int>>{{5, 7, 0}, {5, 7, 1}}));
}

}  // namespace
