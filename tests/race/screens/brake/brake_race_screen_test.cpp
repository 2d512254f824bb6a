/** @file brake_race_screen_test.cpp The brake race screen: a race played through to its ending, the prizes a challenge pays once, and the time shown. */
#include "race/screens/brake/brake_race_screen_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../../../car/look/car_look_fixture.h"
#include "car/drive/brake_race_car_control.h"
#include "config/configurations.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "profile/user_data.h"
#include "race/kinds/brake_race_controller.h"
#include "race/screens/brake/brake_minigame_screen_context.h"
#include "race/screens/brake/brake_start_lights_minigame_controller.h"
#include "race/screens/brake/brake_templates.h"
#include "race/screens/results/race_loose_controller.h"
#include "race/screens/results/race_win_controller.h"
#include "services/interstitial_ads_manager.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace {

// Fractions are cut, not rounded: 2.345 s shows 34 hundredths, and 75.5 s carries into minutes as
// 01:15:50. As a float, 0.01f lies slightly below one hundredth, yet it must still read 01, so a
// change of precision in the conversion can break that case. Negative times clamp to zero instead
// of printing a sign.
TEST(BrakeRaceScreen, TheTimeLeftShowsMinutesSecondsAndHundredthsAndNeverBelowZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{3, "00:03:00"}, Case{0.01f, "00:00:01"}, Case{2.345f, "00:02:34"}, Case{75.5f, "01:15:50"},
                          Case{0, "00:00:00"}, Case{-0.5f, "00:00:00"}, Case{-100, "00:00:00"}})
        EXPECT_EQ(BrakeRaceScreenController::TimerText(c.seconds), c.text) << c.seconds;
}

// Drives the real screen and race frame by frame through the button handlers. A test normally
// calls Play to reach the green light and then Ending to work through the dialogs, and compares
// the profile afterwards.
class BrakeRaceScreenTest : public car_look_testing::CarLookTest {
protected:
    BrakeRaceScreenTest() {
        engine::Time::SetFixedDeltaTime(1.0f / 30);
        // The races of earlier tests would make an interstitial due, which nothing here answers.
        InterstitialAdsManager::Instance().SetScreenCounter(0);
        // A challenge that pays only crates beside the built-in ones (12: silver and a crate).
        auto& config = const_cast<Configurations&>(*GlobalData::Configurations);
        // The configuration is reached through GlobalData and outlives one test, while this
        // constructor runs for every test. The check keeps row 901 from being appended a second
        // time.
        if (std::none_of(config.Challenge.begin(), config.Challenge.end(), [](const auto& c) { return c.id == 901; }))
            config.Challenge.push_back({901, 1, "startstop:6", {"crate-silver", "crate-gold"}});
        user = std::make_shared<UserData>();
        auto car = std::make_shared<DataModel::CarData>(Record("hatch_gt"));
        user->Cars.push_back(car);
        user->UserProfileData->ActiveCarModel = car->Model;
        GlobalData::UserProfile = user;
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        BrakeTemplates::Register(engine());
        BrakeTemplates::BuildMenuSceneItem(engine());
        Frames(1);
    }
    // The profile, the time scale and the ad counter are global, so they are put back here.
    // Otherwise a later test would start with this test's player or with time still scaled.
    ~BrakeRaceScreenTest() override {
        GlobalData::UserProfile.reset();
        engine::Time::SetTimeScale(1);
        InterstitialAdsManager::Instance().SetScreenCounter(0);
    }

    DataModel::ProfileData& Profile() { return *user->UserProfileData; }
    BrakeRaceController* Race() { return BrakeRaceController::Instance(); }
    // Null whenever the current screen is of another type, for example once the map shows, so it
    // may only be dereferenced while a brake race is open.
    BrakeRaceScreenController* Screen() { return dynamic_cast<BrakeRaceScreenController*>(ui->GetCurrentScreen()); }
    /// Frames until the race reaches the phase (at most `limit`).
    bool Until(RacePhase phase, int limit = 600) {
        // The phase is tested before each frame, so a race already in the wanted phase costs no
        // frame. When the limit runs out the last comparison returns false, which callers turn
        // into a failure.
        for (int i = 0; i < limit && Race()->GetRacePhase() != phase; ++i) Frames(1);
        return Race()->GetRacePhase() == phase;
    }
    /// The spline time of the car's track nearest the middle of its finish zone.
    float ZoneTime() {
        // Finds the stopping place by sampling the curve instead of hard-coding a spline time, so
        // the tests keep working when a track's shape or finish changes.
        const engine::BezierSpline& spline = *Race()->PlayerControl()->trajectoryBezier;
        engine::Vector3 middle;
        for (engine::GameObject* child : Race()->CurrentTrack()->children())
            if (child->CompareTag("Finish")) middle = child->transform().localPosition;
        float best = 0, bestDistance = 1e9f;
        // Steps of 0.0005 give about 2000 samples. Height is left out of the distance, and squared
        // distances are enough because only their order matters; on a tie the earlier time stays.
        for (float t = 0; t <= 1; t += 0.0005f) {
            const engine::Vector3 d = spline.GetPoint(t) - middle;
            if (const float dd = d.x * d.x + d.z * d.z; dd < bestDistance) bestDistance = dd, best = t;
        }
        return best;
    }
    /// Opens the screen, starts with the gas and, at the green light, stops the car in the zone.
    void Play(const std::any& data, bool win) {
        // Passing an empty value opens the race without a challenge. The ASSERTs below leave only
        // this helper when they fail, so the calling test still runs on after a failure here.
        ui->ShowScreen(ScreenType::BrakeMinigame, data, true);
        ASSERT_TRUE(Until(RacePhase::Ready));
        Screen()->OnGasDown();
        ASSERT_TRUE(Until(RacePhase::Go));
        Screen()->OnGasUp();
        BrakeRaceCarControl& car = *Race()->PlayerControl();
        // A win needs the car at rest inside the zone. Position, speed and the gas request are all
        // set, since a car still asked to accelerate would not stay stopped. For a loss the brake
        // is held from the green light, which stops the car well before the zone.
        if (win) {
            car.SetPositionAndRotation(ZoneTime());
            car.speed = 0;
            car.requestedAccelerate = false;
        } else {
            Screen()->OnBrakeDown();
        }
    }
    /// Runs the ending until the map shows; the dialogs' names. The result dialogs go on through
    /// their next buttons (the lose dialog's retry when `retry`), each pressed once; the prize
    /// stand-ins are closed. The rows of the last result dialog stay in `resultRows`.
    /// The silver the crates opened in `Ending` credited.
    int crateSilver = 0;
    // Names are listed in the order the dialogs are met, which is what the tests compare. Running
    // out of frames is not reported here; the list is just returned as it stands, and a stuck
    // ending shows up as a wrong list or a wrong screen.
    std::vector<std::string> Ending(int limit = 900, bool retry = false) {
        std::vector<std::string> opened;
        // A result dialog can stay open for some frames after its button was pressed. Remembering
        // it keeps the press and the recorded name to one for each dialog.
        std::set<DialogController*> pressed;
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            std::set<DialogController*> alive;
            for (engine::GameObject* object : engine().AllObjects()) {
                if (auto* dialog = object->GetComponent<StandInDialogController>(); dialog && dialog->IsOpened()) {
                    opened.push_back(dialog->dialogName);
                    dialog->Close(true);
                } else if (auto* crate = object->GetComponent<CrateOpeningDialogController>(); crate && crate->IsOpened()) {
                    opened.push_back(object->name());
                    // The prizes are added up before the crate is closed. The sum runs on over all
                    // calls of Ending within a test, as nothing sets it back to zero.
                    for (const auto& prize : crate->prizes) crateSilver += prize.Id == "silver" ? prize.Amount : 0;
                    crate->OnClose();
                } else if (auto* rewards = object->GetComponent<RewardsController>(); rewards && rewards->IsOpened()) {
                    opened.push_back(object->name());
                    rewards->Close(true);
                }
                auto* win = object->GetComponent<RaceWinController>();
                auto* lose = object->GetComponent<RaceLooseController>();
                // An object carries a win controller, a lose controller or neither. With neither,
                // the pointer is null and the next line skips the object.
                RaceResultDialog* result = win ? static_cast<RaceResultDialog*>(win) : lose;
                if (!result || !result->IsOpened()) continue;
                alive.insert(result);
                if (pressed.count(result)) continue;
                pressed.insert(result);
                opened.push_back(win ? "RaceWin" : "RaceLoose");
                // Copies the shared pointers, so the rows can still be inspected after the dialog
                // itself has gone.
                resultRows = result->items;
                if (win) win->OnNextBtnHandler();
                else if (retry) lose->OnRetryBtnClickHandler();
                else lose->OnClickNext();
            }
            // Forgets dialogs that are no longer open. Without this, a later dialog opened again
            // under the same pointer would count as pressed and the ending would hang until the
            // limit.
            std::erase_if(pressed, [&](DialogController* d) { return !alive.count(d); });
            if (ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Map) break;
            // A retry leads back into a race and not to the map, so the loop needs another way
            // out: something was opened and the pressed result dialog has since closed. The check
            // for an empty list keeps it from stopping before the first dialog appears.
            if (retry && !opened.empty() && pressed.empty()) break;
        }
        return opened;
    }
    /// The result dialog shows the one car of the brake race, as the player's.
    void ExpectOnlyThePlayersRow() {
        // An ASSERT and not an EXPECT, because the next line indexes the first row.
        ASSERT_EQ(resultRows.size(), 1u);
        EXPECT_TRUE(resultRows[0]->IsPlayer());
    }
    int Silver() const {
        const auto& resources = user->UserProfileData->Resources;
        // Looked up with find so that a profile that never held silver reads as 0 without gaining
        // an entry.
        const auto it = resources.find("silver");
        return it == resources.end() ? 0 : it->second;
    }

    std::shared_ptr<UserData> user;
    UiController* ui = nullptr;
    std::vector<std::shared_ptr<RaceResultItem>> resultRows;
};

TEST_F(BrakeRaceScreenTest, WithoutDataAThreeSecondRaceIsWonWithoutPayingAChallenge) {
    Play({}, true);
    // With no data passed, the goal time falls back to 3 seconds; the challenge tests pass 6 and
    // expect 6.
    EXPECT_FLOAT_EQ(Race()->goalTime, 3);
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceWin"})) << "no crate, no rewards";
    ExpectOnlyThePlayersRow();
    EXPECT_EQ(Profile().DailyWinsTotal, 1);
    EXPECT_EQ(Profile().SeriesBrakeRaces.Wins, 1);
    EXPECT_TRUE(Profile().ChallengesComplete.empty());
    EXPECT_EQ(Profile().ChallengesProgress, 0);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
}

TEST_F(BrakeRaceScreenTest, AWonChallengePaysOnceAndASecondWinPaysNothing) {
    // A plain win first takes the first-win achievement's prize out of the count.
    Play({}, true);
    Ending();
    const BrakeRacesData challenge{12, 6, true};
    Play(challenge, true);
    EXPECT_FLOAT_EQ(Race()->goalTime, 6);
    // Taken after Play, so the difference covers only what the ending pays.
    int before = Silver();
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceWin", "LeagueCrateOpeningDialog", "Rewards"}));
    // The crate's own silver is taken out, because the second win opens no crate and the two gains
    // could not be compared otherwise.
    const int firstGain = Silver() - before - crateSilver;
    EXPECT_EQ(Profile().ChallengesComplete, std::vector<int>{12});
    EXPECT_EQ(Profile().ChallengesProgress, 1);

    Play(challenge, true);
    before = Silver();
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceWin"}));
    // Both wins earn the same ordinary amount W, so the first gives W + 500, the second gives W,
    // and the difference leaves exactly the challenge's 500.
    EXPECT_EQ(firstGain - (Silver() - before), 500) << "the challenge's silver came with the first win only";
    EXPECT_EQ(Profile().ChallengesComplete, std::vector<int>{12});
    EXPECT_EQ(Profile().ChallengesProgress, 1);
    // Three, because the plain win at the start counts as well: only the challenge prize is paid
    // once, the daily count goes up with every win.
    EXPECT_EQ(Profile().DailyWinsTotal, 3);
}

TEST_F(BrakeRaceScreenTest, ACrateOnlyChallengeOpensOneCrateDialogPerCrateAndNoRewards) {
    Play(BrakeRacesData{901, 6, true}, true);
    // Row 901 lists two crates, hence two dialogs of the same name. No Rewards dialog follows, as
    // there is nothing besides crates to show.
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceWin", "LeagueCrateOpeningDialog", "LeagueCrateOpeningDialog"}));
}

TEST_F(BrakeRaceScreenTest, AChallengeWithoutARowPaysNothingAndIsLogged) {
    // No configuration row has the id 777. The race is still playable and won, but the challenge
    // is not marked complete and a warning is left.
    Play(BrakeRacesData{777, 6, true}, true);
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceWin"}));
    EXPECT_TRUE(Profile().ChallengesComplete.empty());
    EXPECT_FALSE(Warnings().empty());
}

TEST_F(BrakeRaceScreenTest, StoppingShortIsALossThatPaysNothing) {
    Play(BrakeRacesData{12, 6, true}, false);
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceLoose"}));
    ExpectOnlyThePlayersRow();
    EXPECT_EQ(Profile().DailyWinsTotal, 0);
    EXPECT_TRUE(Profile().ChallengesComplete.empty());
}

TEST_F(BrakeRaceScreenTest, AnAbortInsideTheZoneIsALoss) {
    Play(BrakeRacesData{12, 6, true}, false);
    BrakeRaceCarControl& car = *Race()->PlayerControl();
    // Play left the brake held. It is let go so that the car can be placed in the zone still
    // rolling.
    Screen()->OnBrakeUp();
    car.SetPositionAndRotation(ZoneTime());
    // A speed of 1 keeps the car in the zone without having stopped there, so the race is
    // undecided when it is cancelled. With speed 0 the stop itself could win it first.
    car.speed = 1;
    Frames(2);
    ASSERT_TRUE(car.IsInFinishZone());
    Screen()->CancelRace();
    EXPECT_FALSE(Race()->CheckRaceResult());
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceLoose"}));
    EXPECT_EQ(Profile().DailyWinsTotal, 0);
}

TEST_F(BrakeRaceScreenTest, ARetryReopensTheSameChallenge) {
    Play(BrakeRacesData{12, 6, true}, false);
    EXPECT_EQ(Ending(300, true), (std::vector<std::string>{"RaceLoose"}));
    // Ending returns as soon as the lose dialog has closed, which may be before the new race
    // begins, so the test waits for its start animation.
    for (int i = 0; i < 300 && Race()->GetRacePhase() != RacePhase::StartAnimation; ++i) Frames(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->data, (BrakeRacesData{12, 6, true}));
    // The retry request must be used up by the reopening, or it would still be set for the next
    // race.
    EXPECT_FALSE(user->RetryCurrentRace);
    EXPECT_FLOAT_EQ(Race()->goalTime, 6);
}

TEST_F(BrakeRaceScreenTest, TheHudShowsFromTheGreenLightUntilTheTimeRunsOut) {
    Play(BrakeRacesData{12, 6, true}, false);  // braked at the green light: the time runs out short of the zone
    Frames(2);
    EXPECT_TRUE(Screen()->context->IsRaceUiVisible.Get());
    for (int i = 0; i < 300 && Race()->GetRacePhase() == RacePhase::Go; ++i) Frames(1);
    ASSERT_NE(Race()->GetRacePhase(), RacePhase::Go);
    // Ninety frames are checked one by one, because a single look could miss the controls coming
    // back for a moment during the ending.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        ASSERT_FALSE(Screen()->context->IsRaceUiVisible.Get()) << "frame " << i << " after the end";
    }
}

TEST_F(BrakeRaceScreenTest, ARetriedRaceStartsOnceWithOneStartDialog) {
    Play(BrakeRacesData{12, 6, true}, false);
    EXPECT_EQ(Ending(300, true), (std::vector<std::string>{"RaceLoose"}));
    ASSERT_TRUE(Until(RacePhase::Ready)) << "phase " << static_cast<int>(Race()->GetRacePhase());
    int open = 0;
    // Counts every open start dialog in the engine, so one left over from the first race would
    // make two.
    for (engine::GameObject* object : engine().AllObjects())
        if (auto* dialog = object->GetComponent<BrakeStartLightsMinigameController>(); dialog && dialog->IsOpened()) ++open;
    EXPECT_EQ(open, 1);
    // The retried race is won like the first: the start goes, the stop in the zone ends it.
    Screen()->OnGasDown();
    ASSERT_TRUE(Until(RacePhase::Go));
    Screen()->OnGasUp();
    // Asked from the race again, since the car used before the retry belongs to the earlier run.
    BrakeRaceCarControl& car = *Race()->PlayerControl();
    car.SetPositionAndRotation(ZoneTime());
    car.speed = 0;
    car.requestedAccelerate = false;
    EXPECT_EQ(Screen()->data, (BrakeRacesData{12, 6, true}));
    EXPECT_EQ(Ending(), (std::vector<std::string>{"RaceWin", "LeagueCrateOpeningDialog", "Rewards"}));
    EXPECT_EQ(Profile().ChallengesComplete, std::vector<int>{12});
}

}  // namespace
