/** @file post_race_test.cpp The post-race rules: cups from the pool, tour places and progress, complexity, rate-us, crediting, texts. */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../common/engine_fixture.h"
#include "config/configurations.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "race/screens/post_race_rules.h"
#include "race/screens/results/race_result_rows.h"
#include "race/screens/results/race_rewards_tournament_controller.h"
#include "services/interstitial_ads_manager.h"
#include "state/global_data.h"

namespace {

// Pins down the rules that run after a race by checking both what they return and what they
// change. Several of them work in place on the cup pool, the prize list or the profile, so the
// loops over such cases start each one from fresh or reset values. Prizes travel as a list of
// resource names and amounts that is capped, extended and then credited to reserves or paid out.
// The PostRaceCredit fixture puts a configuration and a profile into the globals and clears them
// afterwards, so that no test inherits them.
struct Cups {
    int pool, prize;
    bool aborted;
    int credited, poolAfter;
};

TEST(PostRaceRules, LeagueCupsComeOutOfThePoolAndNeverBelowNothing) {
    // The rows cover a short pool (3 of 5), one with a rest (6 leaves 1), an exact one, an aborted
    // race that credits nothing and keeps all 6, a pool of -2 that is raised to 0, and an empty
    // one.
    for (const Cups& c : {Cups{3, 5, false, 3, 0}, Cups{6, 5, false, 5, 1}, Cups{5, 5, false, 5, 0}, Cups{6, 5, true, 0, 6},
                          Cups{-2, 5, false, 0, 0}, Cups{0, 5, false, 0, 0}}) {
        int pool = c.pool;
        EXPECT_EQ(PostRaceRules::CapLeaguePoints(pool, c.prize, c.aborted), c.credited) << c.pool << " " << c.prize;
        EXPECT_EQ(pool, c.poolAfter) << c.pool << " " << c.prize;
    }
}

TEST(PostRaceRules, TheCupsPrizeIsCappedInTheListAndADryPoolIsTold) {
    PostRaceRules::Prizes prizes{{"silver", 10}, {"league_rating_points", 5}};
    int pool = 3;
    EXPECT_TRUE(PostRaceRules::CapLeaguePrize(prizes, pool, false));
    EXPECT_EQ(prizes[1].Amount, 3);
    EXPECT_EQ(prizes[0].Amount, 10);
    // The first call shrank the prize and emptied the pool, so both are set again; 6 cups cover
    // the prize of 5 and leave 1.
    prizes[1].Amount = 5;
    pool = 6;
    EXPECT_FALSE(PostRaceRules::CapLeaguePrize(prizes, pool, false));
    EXPECT_EQ(prizes[1].Amount, 5);
    EXPECT_EQ(pool, 1);
    pool = 0;
    EXPECT_FALSE(PostRaceRules::CapLeaguePrize(prizes, pool, false)) << "nothing credited, nothing told";
}

TEST(PostRaceRules, CarExperienceComesWithAFinishOrAWinOrWhileTheTutorialRuns) {
    struct Case {
        bool finished, won, tutorialCompleted;
        int experience, delta;
    };
    // The last row stands apart: with the tutorial unfinished the prize becomes 1 without a finish
    // or a win, but the returned value stays 0.
    for (const Case& c : {Case{true, false, true, 1, 1}, Case{false, true, true, 1, 1}, Case{false, false, true, 0, 0},
                          Case{false, false, false, 1, 0}}) {
        PostRaceRules::Prizes prizes{{"carXP", 0}};
        EXPECT_EQ(PostRaceRules::AddCarExperience(prizes, c.finished, c.won, c.tutorialCompleted), c.delta);
        EXPECT_EQ(prizes.size(), 1u);
        EXPECT_EQ(prizes[0].Amount, c.experience) << c.finished << c.won << c.tutorialCompleted;
    }
}

TEST(PostRaceRules, ATimeLimitTourRaceIsPlacedByTheWayCovered) {
    // The first argument outranks the way covered, so even 0.1 gives place 1. Without it, covering
    // more gives the better place.
    EXPECT_EQ(PostRaceRules::TimeLimitTourPlace(true, 0.1f, 4), 1);
    EXPECT_EQ(PostRaceRules::TimeLimitTourPlace(false, 0.95f, 4), 2);
    EXPECT_EQ(PostRaceRules::TimeLimitTourPlace(false, 0.85f, 4), 3);
    EXPECT_EQ(PostRaceRules::TimeLimitTourPlace(false, 0.79f, 4), 4);
}

TEST(PostRaceRules, AWonLastMissionCompletesItsChapter) {
    DataModel::ProfileData p;
    TourConfig row;
    row.chapter = 2;
    row.number = 5;
    p.TourLastChapter = 1;
    p.TourLastMission = 4;
    // Mission 5 equals the last number passed in, so the profile takes over the row's chapter and
    // its mission count goes back to 0.
    PostRaceRules::CountTourWin(p, row, 5);
    EXPECT_EQ(p.TourLastChapter, 2);
    EXPECT_EQ(p.TourLastMission, 0);

    DataModel::ProfileData q;
    row.number = 3;
    q.TourLastChapter = 1;
    q.TourLastMission = 2;
    PostRaceRules::CountTourWin(q, row, 5);
    EXPECT_EQ(q.TourLastChapter, 1);
    EXPECT_EQ(q.TourLastMission, 3);
}

TEST(PostRaceRules, ALostAdaptiveSeriesRaceLowersTheComplexity) {
    struct Case {
        RaceOrigin origin;
        std::optional<std::string> complexity, origins;
        int after;
    };
    // The index starts at 10. A crowd race costs one step when the stored origin is auto and two
    // when it names that series itself. The third row shows that unreadable settings behave like
    // auto; the last two rows leave the index alone.
    for (const Case& c : {Case{RaceOrigin::CrowdRaces, "AUTO", "auto", 9}, Case{RaceOrigin::CrowdRaces, std::nullopt, "CrowdRaces", 8},
                          Case{RaceOrigin::CrowdRaces, "whatever", "nonsense", 9}, Case{RaceOrigin::DriftTrains, "AUTO", "auto", 10},
                          Case{RaceOrigin::TimeTrials, "HARD", "auto", 10}}) {
        DataModel::ProfileData p;
        p.SettingsAutoLastComplexityIndex = 10;
        p.SettingsComplexity = c.complexity;
        p.SettingsRaceOrigin = c.origins;
        EXPECT_EQ(PostRaceRules::LowerAdaptiveComplexity(p, c.origin), c.after != 10);
        EXPECT_EQ(p.SettingsAutoLastComplexityIndex, c.after) << static_cast<int>(c.origin);
    }
}

TEST(PostRaceRules, RateUsAfterTenSessionRacesWithAWinOrThreeWinsInARow) {
    const std::vector<bool> ten(10, false);
    EXPECT_TRUE(PostRaceRules::RaisesRateUs(ten, ten, true));
    EXPECT_FALSE(PostRaceRules::RaisesRateUs(ten, ten, false));
    // With fewer than ten races it takes an unbroken run of three wins; two wins, or a loss
    // between wins, are not enough.
    EXPECT_TRUE(PostRaceRules::RaisesRateUs({true, true, true}, {false, true, true, true}, true));
    EXPECT_FALSE(PostRaceRules::RaisesRateUs({true, true}, {true, true}, true));
    EXPECT_FALSE(PostRaceRules::RaisesRateUs({true, false, true}, {true, false, true}, true));
}

class PostRaceCredit : public testing_support::EngineTest {
protected:
    PostRaceCredit() {
        GlobalData::Configurations = std::make_shared<Configurations>();
        user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::UserProfile = user;
    }
    ~PostRaceCredit() override {
        GlobalData::UserProfile = nullptr;
        GlobalData::Configurations = nullptr;
    }
    std::shared_ptr<UserData> user;
};

TEST_F(PostRaceCredit, ReservationsAreSummedAndOnlyTourAndTournamentPayAtOnce) {
    auto& p = *user->UserProfileData;
    const PostRaceRules::Prizes prizes{{"silver", 100}, {"league_rating_points", 7}, {"carXP", 1}};
    p.ReservedPrizes["carXP"] = 2;
    PostRaceRules::Credit(*user, RaceOrigin::Championship, prizes, nullptr);
    EXPECT_EQ(p.ReservedPrizes["carXP"], 3) << "summed, not replaced";
    // The check uses count because operator[] would insert the missing entry.
    EXPECT_EQ(p.ReservedPrizes.count("silver"), 0u);

    // Both calls add to the same reserves: silver 100 + 100, cups 7 + 7, and car experience 3 + 1
    // + 1 = 5.
    PostRaceRules::Credit(*user, RaceOrigin::auto_, prizes, nullptr);
    PostRaceRules::Credit(*user, RaceOrigin::CrowdRaces, prizes, nullptr);
    EXPECT_EQ(p.ReservedPrizes["silver"], 200);
    EXPECT_EQ(p.ReservedPrizes["league_rating_points"], 14);
    EXPECT_EQ(p.ReservedPrizes["carXP"], 5);

    DataModel::CarData car;
    // The balance is read after the reserving calls, so the difference checked below belongs to
    // the tour payment alone.
    const int silver = p.GetResource("silver");
    p.ReservedPrizes.clear();
    // The two carXP entries go straight to the car passed in, 1 + 2 = 3, and bypass the reserves.
    PostRaceRules::Credit(*user, RaceOrigin::Tour, {{"silver", 50}, {"carXP", 1}, {"carXP", 2}}, &car);
    EXPECT_EQ(p.GetResource("silver"), silver + 50);
    EXPECT_EQ(car.FinishCount, 3);
    EXPECT_TRUE(p.ReservedPrizes.empty());
}

TEST_F(PostRaceCredit, AWonRaceBringsTheQueuesCrateWhileFewerThanFourWait) {
    GlobalData::Configurations = Configurations::Load(R"({
        "Resources": [{"id": "crate_silver", "type": "crate"}, {"id": "crate_gold", "type": "crate"}, {"id": "silver", "type": "currency"}],
        "League": [{"index": 1, "ratingMin": 0}],
        "LeagueCrates": [{"leagueIndex": 1, "type": "silver", "id": "crate_silver_1", "resourceId": "crate_silver"}],
        "LeagueCratesQueue": [{"n": 1, "type": "silver", "period": true}]})");
    auto& p = *user->UserProfileData;
    // Filled slots and reserved crates count together against the limit of four. Three slots and
    // 900 silver still gain a crate, because silver is a currency; one slot with one crate of each
    // kind makes 3 and gains, while one slot with two silver crates and a gold one makes 4 and
    // does not.
    const struct {
        int slots;
        std::map<std::string, int> reserved;
        bool gains;
    } cases[] = {{0, {}, true},
                 {3, {{"silver", 900}}, true},
                 {1, {{"crate_silver", 1}, {"crate_gold", 1}}, true},
                 {4, {}, false},
                 {1, {{"crate_silver", 2}, {"crate_gold", 1}}, false},
                 {0, {{"crate_gold", 4}}, false}};
    for (const auto& c : cases) {
        p.CrateSlots.assign(static_cast<std::size_t>(c.slots), DataModel::CrateSlotData{});
        p.ReservedPrizes = c.reserved;
        p.LeagueCratesNumber = 0;
        PostRaceRules::Prizes prizes{{"silver", 100}};
        EXPECT_EQ(PostRaceRules::AddQueueCrate(p, prizes), c.gains) << c.slots << " slots";
        const PostRaceRules::Prizes expected =
            c.gains ? PostRaceRules::Prizes{{"silver", 100}, {"crate_silver", 1}} : PostRaceRules::Prizes{{"silver", 100}};
        EXPECT_EQ(prizes, expected) << c.slots << " slots";
        EXPECT_EQ(p.LeagueCratesNumber, c.gains ? 1 : 0) << "the queue moves only for a crate gained";
    }
}

TEST_F(PostRaceCredit, ResultTimesWriteTotalSecondsAndMilliseconds) {
    using RaceResultRows::TimeText;
    // The comparison ends at the blank after the number, so what follows it is left open. A time
    // over a minute stays in seconds.
    EXPECT_EQ(TimeText(9.05f).substr(0, 6), "9.050 ");
    EXPECT_EQ(TimeText(61.2f).substr(0, 7), "61.200 ");
    EXPECT_EQ(TimeText(12.3454f).substr(0, 7), "12.345 ");
}

TEST(TournamentRewards, TheStageShowsItsGainOrAtTheLastStageTheTotals) {
    TournamentConfig row;
    row.prizeSilver = {100, 250, 500};
    row.prizeCardsAmount = {1, 2, 4};
    struct Case {
        int progress;
        bool shown;
        std::string silver, cards;
    };
    // The row holds running totals. Stage 2 shows the gains 250 - 100 = 150 and 2 - 1 = 1; stage 3
    // is the last and shows the totals 500 and 4 without a plus. Stages 0 and 4 lie outside the
    // row and return false.
    for (const Case& c : {Case{1, true, "+100", "+1"}, Case{2, true, "+150", "+1"}, Case{3, true, "500", "4"},
                          Case{0, false, "", ""}, Case{4, false, "", ""}}) {
        std::string silver, cards;
        EXPECT_EQ(RaceRewardsTournamentController::StageTexts(row, c.progress, silver, cards), c.shown) << c.progress;
        EXPECT_EQ(silver, c.silver) << c.progress;
        EXPECT_EQ(cards, c.cards) << c.progress;
    }
}

TEST_F(PostRaceCredit, AnInterstitialIsDueEveryIntervalOfScreensWhenEnabled) {
    // The global gives const access, but the fixture created the object as non-const, so changing
    // it through the cast is well defined.
    auto& config = const_cast<Configurations&>(*GlobalData::Configurations);
    config.Constants_dic["interstitialAdsScreenNum"] = "3";
    config.Constants_dic["interstitialAdsEnabled"] = "true";
    auto& ads = InterstitialAdsManager::Instance();
    // The manager is a singleton whose counter carries over between tests, so it is set to 0 here
    // and again at the end.
    ads.SetScreenCounter(0);
    std::vector<bool> due;
    for (int i = 0; i < 6; ++i) {
        ads.SetScreenCounter(ads.ScreenCounter() + 1);
        due.push_back(ads.NeedShowInterstitial());
    }
    EXPECT_EQ(due, (std::vector<bool>{false, false, true, false, false, true}));
    // The counter still stands at 6, a multiple of 3, so this refusal comes from the switch alone.
    config.Constants_dic["interstitialAdsEnabled"] = "false";
    EXPECT_FALSE(ads.NeedShowInterstitial());
    ads.SetScreenCounter(0);
}

}  // namespace
