/** @file sponsored_missions_test.cpp Sponsored missions: keeping, replacement, timers, progress and claims, through the race kind button. */
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/race_type_button_item_context.h"
#include "career/sponsored_missions.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"

namespace {

using career_test::BusRecorder;
using career_test::CareerTest;
using DataModel::MissionSponsoredData;

// Fixture with the game clock started at a known noon. The tests run no frames, and some compare a
// mission's start with UtcNow for equality, so they need the clock to stand still between calls.
class SponsoredMissionsTest : public CareerTest {
protected:
    SponsoredMissionsTest() {
        config_->Resources.push_back({});
        config_->Resources.back().id = "silver";
        // GlobalData shares this object with config_, so rows a test adds later reach the code
        // under test without being published again.
        GlobalData::Configurations = config_;
        GameDateTime::Reset();
        GameDateTime::Initialize(*DateTime::FromParts(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc));
    }
    ~SponsoredMissionsTest() override { GameDateTime::Reset(); }

    // Adds a table row. Counter, prize and duration are parallel lists with one entry per option:
    // {1, 3} with {60, 120} means a target of 1 in 60 seconds or of 3 in 120. The defaults give a
    // single option.
    void Row(const std::string& id, const std::string& raceType, const std::string& action,
             std::vector<int> counter = {1}, std::vector<std::string> prize = {"silver:1000"},
             std::vector<int> duration = {3600}) {
        config_->MissionsSponsored.push_back({id, raceType, action, counter, prize, duration});
    }
    // Puts a mission straight into the profile, whether or not a table row has its id. It is
    // expired when secondsAgo exceeds duration, as with 7200 against 3600. Use the returned
    // reference before adding another mission, because a growing list may move its elements.
    MissionSponsoredData& Mission(const std::string& id, const std::string& raceType, float progress, float max,
                                  int secondsAgo, int duration, const std::string& action = "finish") {
        MissionSponsoredData m;
        m.id = id;
        m.raceType = raceType;
        m.action = action;
        m.progress = progress;
        m.maxProgress = max;
        m.Started = GameDateTime::UtcNow() - TimeSpan::FromSeconds(secondsAgo);
        m.duration = duration;
        Profile().MissionsSponsored.push_back(m);
        return Profile().MissionsSponsored.back();
    }
    // Null when the profile has no mission of that type, so tests that expect one assert on it or
    // dereference it only after seeding it.
    MissionSponsoredData* Of(const std::string& raceType) {
        return SponsoredMissions::FindMission(Profile(), raceType);
    }

    // Set before the constructor body runs, which adds the silver resource to it.
    std::shared_ptr<Configurations> config_ = career_test::MakeConfiguration();
};

TEST_F(SponsoredMissionsTest, KeepingMakesOnePerTypeAndReplacesOnlyExpiredMissionsBelowTarget) {
    // Two rows per type leave a different one to choose when a mission is replaced.
    for (const char* type : SponsoredMissions::kRaceTypes) {
        Row(std::string("a_") + type, type, "finish");
        Row(std::string("b_") + type, type, "win");
    }
    Mission("a_race", "race", 0, 1, 7200, 3600);         // expired below target: another row
    Mission("a_drag", "drag", 1, 1, 7200, 3600);         // done: stays past its time
    Mission("a_ghostrun", "ghostrun", 0, 1, 10, 3600);   // running: stays
    SponsoredMissions::UpdateMissionsSponsoredData(Profile());
    // Three seeded missions plus new ones for timestrial and dragnrace make five. The expired race
    // mission is replaced, not joined by a second.
    ASSERT_EQ(Profile().MissionsSponsored.size(), 5u);
    // With a_race passed over, b_race is the only row left for the type, so the result does not
    // depend on how a row is picked.
    EXPECT_EQ(Of("race")->id, "b_race");
    EXPECT_EQ(Of("race")->progress, 0);
    EXPECT_EQ(Of("race")->Started, GameDateTime::UtcNow());
    EXPECT_EQ(Of("drag")->id, "a_drag");
    EXPECT_EQ(Of("ghostrun")->id, "a_ghostrun");
    for (const char* type : {"timestrial", "dragnrace"}) EXPECT_NE(Of(type), nullptr) << type;
}

TEST_F(SponsoredMissionsTest, AnEmptyTableRemovesAnExpiredMissionWithoutSaving) {
    Mission("gone", "race", 0, 1, 7200, 3600);
    // The recorder has to exist before the update, or a save sent during it would go unheard and
    // the last check would prove nothing.
    BusRecorder bus({"SAVE_GAME"});
    SponsoredMissions::UpdateMissionsSponsoredData(Profile());
    EXPECT_TRUE(Profile().MissionsSponsored.empty());
    EXPECT_TRUE(bus.heard().empty());
}

// Passing over the previous row would leave no choice here, so the same row comes back. The id
// cannot tell the new mission from the old one; only the start time can, since the old start lies
// two hours back. Either option may be drawn, so neither target nor duration is checked.
TEST_F(SponsoredMissionsTest, TheOnlyRowOfItsTypeIsTakenAgainWithANewStart) {
    Row("only", "race", "finish", {1, 3}, {"silver:1", "silver:2"}, {60, 120});
    Mission("only", "race", 0, 1, 7200, 60);
    SponsoredMissions::UpdateMissionsSponsoredData(Profile());
    ASSERT_NE(Of("race"), nullptr);
    EXPECT_EQ(Of("race")->id, "only");
    EXPECT_EQ(Of("race")->Started, GameDateTime::UtcNow());
}

TEST_F(SponsoredMissionsTest, TimerTextAndProgress) {
    const auto at = [](int h, int m, int s) { return TimeSpan::FromSeconds(h * 3600 + m * 60 + s); };
    // The hours wrap at a day: 25:00:05 reads 01:00:05.
    EXPECT_EQ(SponsoredMissions::TimerText(at(25, 0, 5)), "01:00:05");
    EXPECT_EQ(SponsoredMissions::TimerText(at(0, 59, 59)), "00:59:59");
    // Progress is the share of time already used: 900 of 3600 seconds left gives 1 - 0.25 = 0.75.
    // A limit of zero reads as full instead of dividing by it.
    EXPECT_FLOAT_EQ(SponsoredMissions::TimerProgress(TimeSpan::FromSeconds(900), 3600), 0.75f);
    EXPECT_FLOAT_EQ(SponsoredMissions::TimerProgress(TimeSpan::FromSeconds(900), 0), 1.0f);
    // A start in the future leaves more than the whole limit.
    EXPECT_FLOAT_EQ(SponsoredMissions::TimerProgress(TimeSpan::FromSeconds(7200), 3600), 0.0f);
}

TEST_F(SponsoredMissionsTest, ButtonShowsDriftMetresBeyondTheTargetAsClaimable) {
    Row("drift10", "race", "drift", {10}, {"silver:1000"}, {3600});
    Mission("drift10", "race", 0, 10, 0, 3600, "drift");
    // Progress is added before the button is built, as the button reads the mission in its
    // constructor. The false flag, which marks a loss in the win tests, does not stop drift metres
    // from counting. The counter drops the fraction, 12.7 to 12, and the bar stops at 1 though
    // 12.7 / 10 is more.
    UserProfileExtensions::UpdateMissionSponsoredDeltaProgress(Profile(), RaceOrigin::CrowdRaces, false, "drift", 12.7f);
    RaceTypeButtonItemContext button(RaceOrigin::CrowdRaces, {});
    EXPECT_EQ(button.Counter.Get(), "12/10");
    EXPECT_FLOAT_EQ(button.Progress.Get(), 1.0f);
    EXPECT_TRUE(button.IsUnlockedPrize.Get());
    EXPECT_EQ(button.TitleMissionsSponsored.Get(), "sponsored_drift");
    EXPECT_EQ(button.TimerMissionsSponsored.Get(), "01:00:00");
}

// The missions sit under different race types, so each call reaches just one: CrowdRaces maps to
// race and DragRacers to drag. Both start at 2, and only the streak falls to 0.
TEST_F(SponsoredMissionsTest, ALossZeroesWinsInARowButNotWins) {
    Mission("w", "race", 2, 5, 0, 3600, "win");
    Mission("r", "drag", 2, 5, 0, 3600, "win_in_a_row");
    UserProfileExtensions::UpdateMissionSponsoredDeltaProgress(Profile(), RaceOrigin::CrowdRaces, false, "win", 0);
    UserProfileExtensions::UpdateMissionSponsoredDeltaProgress(Profile(), RaceOrigin::DragRacers, false, "win_in_a_row", 0);
    EXPECT_EQ(Of("race")->progress, 2);
    EXPECT_EQ(Of("drag")->progress, 0);
}

TEST_F(SponsoredMissionsTest, ADoneMissionPastItsTimeReadsZeroAndStaysClaimable) {
    Row("a", "race", "finish");
    Mission("a", "race", 1, 1, 7200, 3600);
    int refreshes = 0;
    RaceTypeButtonItemContext button(RaceOrigin::CrowdRaces, [&] { ++refreshes; });
    // The mission ended 3600 seconds ago; the time left is floored at zero, not shown as negative.
    EXPECT_EQ(button.TimerMissionsSponsored.Get(), "00:00:00");
    EXPECT_TRUE(button.IsUnlockedPrize.Get());
    // Running out of time asks for no refresh while a finished mission still waits to be claimed.
    EXPECT_EQ(refreshes, 0);
}

TEST_F(SponsoredMissionsTest, AClaimPaysSpendsTheMissionAndTheRefreshBringsAnotherRow) {
    Row("a", "race", "finish", {1}, {"silver:1000"});
    Row("b", "race", "win", {2}, {"silver:2000"});
    Mission("a", "race", 1, 1, 10, 3600);
    std::unique_ptr<RaceTypeButtonItemContext> button;
    int selected = 0;
    // The callback works through the button pointer, which stays null until make_unique returns,
    // so it must not run during construction. The seeded mission is done and within its time, and
    // the callback first runs on the claim.
    button = std::make_unique<RaceTypeButtonItemContext>(RaceOrigin::CrowdRaces, [&] {
        SponsoredMissions::UpdateMissionsSponsoredData(Profile());
        button->UpdateContext();
    });
    button->OnSelect = [&] { ++selected; };
    const int silver = UserProfileExtensions::GetResource(*user, "silver");
    BusRecorder bus({"SAVE_GAME", "RACE_SPONSORED_MISSIONS_UPDATE"});
    // With a prize ready, a click claims it in place of selecting the race: silver rises by 1000,
    // the mission is removed, and the callback fills the gap with row b, whose target gives "0/2".
    button->OnClick();
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 1000);
    EXPECT_EQ(selected, 0);
    ASSERT_NE(Of("race"), nullptr);
    EXPECT_EQ(Of("race")->id, "b");
    EXPECT_EQ(button->Counter.Get(), "0/2");
    EXPECT_FALSE(button->IsUnlockedPrize.Get());
    // Guards front and back, which are undefined on an empty list. Only the first and last events
    // are fixed: the save comes before the notice that missions changed.
    ASSERT_FALSE(bus.heard().empty());
    EXPECT_EQ(bus.heard().front(), "SAVE_GAME");
    EXPECT_EQ(bus.heard().back(), "RACE_SPONSORED_MISSIONS_UPDATE");
    // A second press meets the new mission: it races.
    button->OnClick();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 1000);
}

TEST_F(SponsoredMissionsTest, MissionsOfAGoneRowOrAnOptionOutsideItShowTheTitleOnlyAndNeverPay) {
    Row("a", "race", "finish", {1}, {"silver:1000"});
    auto& outside = Mission("a", "race", 5, 1, 10, 3600);
    // Row a has one option, index 0, so 3 points outside its lists. Progress of 5 against 1 would
    // otherwise make both missions claimable.
    outside.option = 3;
    Mission("gone", "drag", 5, 1, 10, 3600, "win");
    const int silver = UserProfileExtensions::GetResource(*user, "silver");
    for (RaceOrigin origin : {RaceOrigin::CrowdRaces, RaceOrigin::DragRacers}) {
        RaceTypeButtonItemContext button(origin, {});
        EXPECT_FALSE(button.TitleMissionsSponsored.Get().empty());
        EXPECT_EQ(button.Counter.Get(), "");
        EXPECT_FALSE(button.IsUnlockedPrize.Get());
        // Called directly, past the choice a click makes, to show that the prize path itself
        // refuses to pay.
        button.OnPrize();
    }
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver);
}

TEST_F(SponsoredMissionsTest, DriftButtonHasNoMissionAndUnlockWithoutConstantStays) {
    RaceTypeButtonItemContext drift(RaceOrigin::DriftTrains, {});
    EXPECT_EQ(drift.TitleMissionsSponsored.Get(), "");
    EXPECT_EQ(drift.TimerMissionsSponsored.Get(), "");
    EXPECT_TRUE(drift.IsUnlocked.Get());
    EXPECT_TRUE(drift.IsShowNewMarker.Get());
    // The ghost race needs 100 points. Counting from zero, 150 unlock it and taking 100 away
    // leaves 50, below the threshold, yet a newly built button still finds it unlocked.
    config_->Constants_dic["ghostrun_unlockCups"] = "100";
    UserProfileExtensions::AddResource(*user, "league_rating_points", 150, "na", "na");
    EXPECT_TRUE(RaceTypeButtonItemContext(RaceOrigin::GhostRaces, {}).IsUnlocked.Get());
    UserProfileExtensions::AddResource(*user, "league_rating_points", -100, "na", "na");
    RaceTypeButtonItemContext ghost(RaceOrigin::GhostRaces, {});
    EXPECT_TRUE(ghost.IsUnlocked.Get());
    EXPECT_EQ(ghost.UnlockPoints.Get(), "100");
}

}  // namespace
