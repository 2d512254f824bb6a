/** @file donuts_screen_test.cpp The donuts screen as the player meets it: start, count, end, result
 * and prizes. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "../../ui/ui_fixture.h"
#include "car/drive/donuts_car_control.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/kinds/donuts_minigame_controller.h"
#include "race/kinds/donuts_scene.h"
#include "race/screens/donuts/donuts_dial_readout.h"
#include "race/screens/donuts/donuts_loose_controller.h"
#include "race/screens/donuts/donuts_screen_context.h"
#include "race/screens/donuts/donuts_screen_controller.h"
#include "race/screens/donuts/donuts_templates.h"
#include "race/screens/donuts/donuts_win_controller.h"
#include "race/screens/pause_dialog_controller.h"
#include "ui/error_dialog_controller.h"
#include "ui/stand_in_controllers.h"

namespace {

// Plays the donuts game through its real screen and checks what the player's profile gains or
// keeps afterwards. The fixture loads configurations, makes a profile with one active car and a
// quest on finished games, and opens the map as the hub. A typical test runs PlayToGo, feigns
// turns with TurnTo by writing the car's yaw, then uses CloseResult to get past the result dialog
// to the map or the prizes. Configurations and profile live in global state, so the fixture fills
// them before the screen is built and clears them afterwards. The last test checks the text dial
// alone, without the fixture.
constexpr int kFinishQuest = 9001;
constexpr int kDonutsChallenge =
    10;  // "donuts" of the built-in Challenge table: silver and a silver crate

class DonutsScreenTest : public ui_testing::UiTest {
protected:
    // The order matters: the car is converted from the loaded configurations, and the profile must
    // be in place before a screen can look up its active car.
    DonutsScreenTest() {
        engine::Time::SetTimeScale(1);
        GlobalData::LoadConfigurations(true, true);
        // A quest that counts finished games, in this test's own loaded copy, to see what the
        // quests are told.
        auto* config = const_cast<Configurations*>(GlobalData::Configurations.get());
        QuestsConfig finish;
        finish.id = kFinishQuest;
        finish.action = "finish";
        finish.subject = "racetype:any";
        config->Quests.push_back(finish);

        auto user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        auto car = ConfigurationsExtensions::ToCarData(config->Cars.front());
        car->Id = "car-1";
        car->IsActive = true;
        user->Cars.push_back(car);
        user->UserProfileData->ActiveCarModel = car->Model;
        DataModel::CrateQuestData quest;
        // Must match the id of the quest added to the configurations above, which is how progress
        // on finished games reaches this entry.
        quest.Id = kFinishQuest;
        user->UserProfileData->CrateQuest.Quests.push_back(quest);
        GlobalData::UserProfile = user;

        DonutsScene::Build(engine());
        DonutsTemplates::Register();
        Build({ScreenType::Map});  // the hub the game is started from
    }
    ~DonutsScreenTest() override {
        // A test that stops early with the pause dialog open would otherwise hand a time scale of
        // 0 to the next one.
        engine::Time::SetTimeScale(1);
        GlobalData::UserProfile = nullptr;
        GlobalData::Configurations = nullptr;
    }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    DonutsMinigameController& Game() { return *DonutsMinigameController::Instance(); }
    DonutsScreenController* Screen() {
        return ui->GetOpenedScreen<DonutsScreenController>(ScreenType::Donuts);
    }
    template <typename T>
    T* Open() const {
        // Dialog objects can be found without being open, so the lookup filters on IsOpened and
        // gives null when none is.
        for (T* dialog : engine::Engine::Current().FindObjectsOfType<T>())
            if (dialog->IsOpened()) return dialog;
        return nullptr;
    }
    StandInDialogController* StandIn(const std::string& name) const {
        for (auto* dialog : engine::Engine::Current().FindObjectsOfType<StandInDialogController>())
            if (dialog->IsOpened() && dialog->dialogName == name) return dialog;
        return nullptr;
    }
    // The front entry is the finish quest, as the constructor puts no other in the profile.
    float FinishQuest() { return Profile().CrateQuest.Quests.front().Progress; }

    static DonutsData Record(int toWin, bool challenge = false) {
        DonutsData data;
        data.toWin = toWin;
        data.isChallenge = challenge;
        // Plain games carry the challenge's id too, so a plain win that pays nothing shows that
        // isChallenge decides, not the id.
        data.id = kDonutsChallenge;
        return data;
    }
    /// Opens the screen with the record, which starts the game, and runs it to `Go`.
    void PlayToGo(const DonutsData& data, bool neverFails = true) {
        ui->ShowScreen(ScreenType::Donuts, data, true);
        Frames(1);
        // With false the car is free to give up by itself, which the tests of a lost game rely on.
        Game().dontFailed = neverFails;
        // The cap turns a countdown that never ends into a failed assertion below instead of a
        // hang.
        for (int i = 0; i < 200 && Game().Phase() != RacePhase::Go; ++i) Frames(1);
        // A fatal assertion in a helper leaves only the helper. A caller that must stop as well
        // wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Game().Phase(), RacePhase::Go);
        ASSERT_NE(Game().GetDonutsCarControl(), nullptr);
    }
    void TurnTo(int donuts) {
        ASSERT_NE(Game().GetDonutsCarControl(), nullptr);
        // Sets the total turn, not a further one: 4 gives -1445 degrees, four full turns and 5
        // degrees over, so the last donut is clearly complete. TurnTo(5) afterwards adds just the
        // fifth.
        Game().GetDonutsCarControl()->yaw = -360.0f * donuts - 5;
        Frames(2);
    }
    /// Closes the win or lose dialog and waits for the map.
    void CloseResult() {
        // Waits for whichever result dialog comes. If neither opens within 30 frames, nothing is
        // closed and the wait for the map still runs.
        for (int i = 0; i < 30 && !Open<DonutsWinController>() && !Open<DonutsLooseController>();
             ++i)
            Frames(1);
        if (auto* win = Open<DonutsWinController>()) win->Close(true);
        if (auto* loose = Open<DonutsLooseController>()) loose->Close(true);
        UntilMapOrDialog();
    }
    bool OnTheMap() const {
        return ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Map;
    }
    /// The loading overlay before the map takes its time.
    void UntilMapOrDialog() {
        // Stops at a crate or rewards dialog too, because a paid challenge shows its prizes before
        // the map, and waiting for the map alone would use up the whole cap.
        for (int i = 0;
             i < 120 && !OnTheMap() && !Open<CrateOpeningDialogController>() && !Open<RewardsController>();
             ++i)
            Frames(1);
    }
};

// An empty record falls back to the defaults checked here, and the game stays in Steady until the
// start button is pressed, whereas a record starts it by itself.
TEST_F(DonutsScreenTest, WithoutDataAOnePointGameOfFiveWaitsForStart) {
    ui->ShowScreen(ScreenType::Donuts, {}, true);
    Frames(10);
    DonutsScreenController* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->data.toWin, 5);
    EXPECT_EQ(screen->data.type, DonutsType::OnePoint);
    EXPECT_EQ(screen->data.id, 1);
    EXPECT_EQ(Game().Phase(), RacePhase::Steady);
    // Counts the donut under way, not those done, so it reads 1 before the first turn.
    EXPECT_EQ(screen->context->DonutsCurrent.Get(), 1);
    EXPECT_EQ(screen->context->DonutsMax.Get(), 5);
    ASSERT_NE(Game().car, nullptr);

    screen->StartHandler();
    EXPECT_EQ(Game().Phase(), RacePhase::StartAnimation);
    Frames(90);
    ASSERT_EQ(Game().Phase(), RacePhase::Go);
    screen->StartHandler();  // a second press cannot restart the game
    EXPECT_EQ(Game().Phase(), RacePhase::Go);
}

TEST_F(DonutsScreenTest, TheFifthDonutEndsTheGameAtOnceAsAWinWithTheRingFull) {
    PlayToGo(Record(5));
    DonutsScreenController* screen = Screen();
    TurnTo(4);
    EXPECT_EQ(Game().Phase(), RacePhase::Go);
    // Four are done and the fifth is under way: 4 + 1 = 5.
    EXPECT_EQ(screen->context->DonutsCurrent.Get(), 5);
    TurnTo(5);
    EXPECT_EQ(Game().Phase(), RacePhase::AfterFinish);
    EXPECT_EQ(screen->context->Donuts.Get(), 5);
    // Stays at the maximum after the last donut, where done plus one would give 6.
    EXPECT_EQ(screen->context->DonutsCurrent.Get(), 5);
    EXPECT_FLOAT_EQ(screen->prizeProgress->fillAmount(), 1);

    CloseResult();
    EXPECT_TRUE(OnTheMap());
    EXPECT_EQ(Profile().DailyWinsTotal, 1);
    EXPECT_EQ(Profile().SeriesDonuts.Wins, 1);
    EXPECT_FLOAT_EQ(FinishQuest(), 1);
    // A plain game pays no challenge.
    EXPECT_TRUE(Profile().ChallengesComplete.empty());
    EXPECT_EQ(Profile().ChallengesProgress, 0);
    // The car is gone once the map is back.
    EXPECT_EQ(Game().car, nullptr);
}

TEST_F(DonutsScreenTest, AGameThatFailsAfterFourOfFiveIsALossThatPaysNothing) {
    // Read before the game, so the check at the end compares against the player's own starting
    // amount.
    const int silver = UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver");
    PlayToGo(Record(5, true), false);
    TurnTo(4);
    // Nothing held: the car gives up within 1.5 s.
    for (int i = 0; i < 120 && Game().Phase() == RacePhase::Go; ++i) Frames(1);
    EXPECT_EQ(Game().Phase(), RacePhase::AfterFinish);
    for (int i = 0; i < 30 && !Open<DonutsLooseController>(); ++i) Frames(1);
    EXPECT_NE(Open<DonutsLooseController>(), nullptr);
    EXPECT_EQ(Open<DonutsWinController>(), nullptr);
    CloseResult();
    EXPECT_TRUE(OnTheMap());
    EXPECT_EQ(Profile().DailyWinsTotal, 0);
    EXPECT_TRUE(Profile().ChallengesComplete.empty());
    EXPECT_EQ(UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver"), silver);
    // A lost game still counts as finished for the quest, unlike one left from the pause dialog.
    EXPECT_FLOAT_EQ(FinishQuest(), 1);
}

TEST_F(DonutsScreenTest, AWonChallengePaysOnceCratesFirstThenTheRestAndASecondWinPaysNothing) {
    const int silver = UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver");
    PlayToGo(Record(1, true));
    TurnTo(1);
    CloseResult();
    auto* crate = Open<CrateOpeningDialogController>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->eventFrom, "donuts");
    EXPECT_EQ(Open<RewardsController>(), nullptr);
    // The challenge is booked as complete while the crate is still open, so payment does not wait
    // for the dialogs to close.
    EXPECT_EQ(Profile().ChallengesComplete, std::vector<int>{kDonutsChallenge});
    EXPECT_EQ(Profile().ChallengesProgress, 1);
    // The crate credited what it rolled as it opened.
    int crateSilver = 0;
    // The crate may roll silver itself, so its share is summed to keep the expected total right
    // for any roll. A roll of 120 silver would make 500 + 120 = 620 paid.
    for (const auto& prize : crate->prizes) crateSilver += prize.Id == "silver" ? prize.Amount : 0;
    const int paid = 500 + crateSilver;
    EXPECT_EQ(UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver"), silver + paid);
    // Closing the crate is what brings up the rewards dialog, which was not open before.
    crate->OnClose();
    Frames(2);
    auto* rewards = Open<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->gameObject().name(), "Rewards");
    // Lists only the fixed 500 silver. What the crate rolled is left out, having been shown and
    // credited there.
    EXPECT_EQ(rewards->Items(), (std::vector<DataModel::Constants::ResourceItem>{{"silver", 500}}));
    rewards->Close(true);
    UntilMapOrDialog();
    EXPECT_TRUE(OnTheMap());

    // The same challenge again: won, but paid already.
    ASSERT_NO_FATAL_FAILURE(PlayToGo(Record(1, true)));
    // The repeated win raises the daily wins to 2, while silver, progress and the list of
    // completed challenges stay as the first win left them.
    TurnTo(1);
    CloseResult();
    EXPECT_EQ(Open<CrateOpeningDialogController>(), nullptr);
    EXPECT_TRUE(OnTheMap());
    EXPECT_EQ(Profile().ChallengesComplete, std::vector<int>{kDonutsChallenge});
    EXPECT_EQ(Profile().ChallengesProgress, 1);
    EXPECT_EQ(UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver"), silver + paid);
    EXPECT_EQ(Profile().DailyWinsTotal, 2);
}

TEST_F(DonutsScreenTest, AChallengeWithoutItsRowIsWonButPaysNothing) {
    DonutsData data = Record(1, true);
    // An id with no challenge row: the game plays and ends normally, no crate opens, nothing is
    // marked complete, and the log names the id.
    data.id = 777;
    PlayToGo(data);
    TurnTo(1);
    CloseResult();
    EXPECT_EQ(Open<CrateOpeningDialogController>(), nullptr);
    EXPECT_TRUE(OnTheMap());
    EXPECT_TRUE(Profile().ChallengesComplete.empty());
    EXPECT_TRUE(Logged("777"));
}

TEST_F(DonutsScreenTest, AnAbortIsALossTheQuestsHearAsUnfinished) {
    PlayToGo(Record(5));
    TurnTo(2);
    // The game goes to the background and comes back to its pause dialog.
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    Frames(1);
    auto* pause = Open<PauseDialogController>();
    ASSERT_NE(pause, nullptr);
    // The pause dialog stops game time. Leaving must set the scale back to 1, or the result would
    // follow in a stopped game.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    pause->OnLeaveClick();
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(Game().Phase(), RacePhase::AfterFinish);
    for (int i = 0; i < 30 && !Open<DonutsLooseController>(); ++i) Frames(1);
    EXPECT_NE(Open<DonutsLooseController>(), nullptr);
    // Leaving midway reports the game as unfinished, so the quest stays at 0, where a game lost on
    // the track gives 1.
    EXPECT_FLOAT_EQ(FinishQuest(), 0);
    CloseResult();
    EXPECT_TRUE(OnTheMap());
}

TEST_F(DonutsScreenTest, APauseAndLeaveDuringTheResultDoesNotJudgeTheGameAgain) {
    // Allowed to fail and never turned, the car ends the game by itself, so the result is already
    // on screen when the pause comes.
    PlayToGo(Record(5), false);
    for (int i = 0; i < 120 && Game().Phase() == RacePhase::Go; ++i) Frames(1);
    ASSERT_EQ(Game().Phase(), RacePhase::AfterFinish);
    for (int i = 0; i < 30 && !Open<DonutsLooseController>(); ++i) Frames(1);
    ASSERT_NE(Open<DonutsLooseController>(), nullptr);
    // The game goes to the background and comes back to its pause dialog.
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    Frames(1);
    auto* pause = Open<PauseDialogController>();
    ASSERT_NE(pause, nullptr);
    pause->OnLeaveClick();
    // Gives a second judgement a few frames to show itself before the result is closed.
    Frames(5);
    CloseResult();
    EXPECT_TRUE(OnTheMap());
    EXPECT_EQ(Open<DonutsLooseController>(), nullptr);
    // Still the 1 from the first judgement; the leave neither adds a finish nor takes it back.
    EXPECT_FLOAT_EQ(FinishQuest(), 1);
}

TEST_F(DonutsScreenTest, TheNeedleIsNeverDrawnBelow72DegreesAndTheDialReadsTheBands) {
    PlayToGo(Record(5));
    DonutsScreenController* screen = Screen();
    DonutsCarControl* control = Game().GetDonutsCarControl();
    // The car's needle runs 30 .. 300; the drawn one stops at 72.
    for (float needle : {30.0f, 72.0f, 215.0f, 300.0f}) {
        control->tachometerAngle = needle;
        Frames(1);
        const float z =
            engine::Rotation::EulerAngles(screen->tachometer->transform().localRotation).z;
        // The image turns by the negative angle, so 360 - z gives the needle back: 215 is drawn as
        // z = 145, and 30 is held at 72, z = 288. The expected value reads the control after the
        // frame, in case the frame moved the needle.
        EXPECT_NEAR(std::fmod(360 - z, 360.0f), std::max(72.0f, control->tachometerAngle), 0.05f)
            << needle;
    }
    auto* readout = screen->gameObject().GetComponentInChildren<DonutsDialReadout>();
    ASSERT_NE(readout, nullptr);
    Frames(1);
    EXPECT_NE(readout->dial->text.find("180°–250°"), std::string::npos) << readout->dial->text;
    EXPECT_NE(readout->dial->text.find("90°–300°"), std::string::npos) << readout->dial->text;
    EXPECT_EQ(readout->count->text, "1/5");
}

TEST_F(DonutsScreenTest, WithoutAnActiveCarTheMapComesBackWithTheErrorDialogAndNothingChanges) {
    // With no active car model the game does not get past Init, so there is no win to count and no
    // finish to report.
    Profile().ActiveCarModel.reset();
    ui->ShowScreen(ScreenType::Donuts, Record(5, true), true);
    Frames(3);
    EXPECT_TRUE(OnTheMap());
    EXPECT_NE(ui->gameObject().GetComponentInChildren<ErrorDialogController>(), nullptr);
    EXPECT_TRUE(Logged("no active car"));
    EXPECT_EQ(Game().Phase(), RacePhase::Init);
    EXPECT_EQ(Profile().DailyWinsTotal, 0);
    EXPECT_FLOAT_EQ(FinishQuest(), 0);
}

TEST(DonutsDialReadout, TheScaleMarksTheBandsAndTheNeedle) {
    // The 27 cells cover 30 to 300 degrees, 10 each. The outer band starts at cell (90 - 30) / 10
    // = 6 and the inner one fills cells 15 to 21. A needle at 215 falls in cell 18, and one at 30
    // replaces cell 0.
    EXPECT_EQ(DonutsDialReadout::Scale(215, 180, 250, 90, 300), "[......=========###|###=====]");
    EXPECT_EQ(DonutsDialReadout::Scale(30, 180, 250, 90, 300), "[|.....=========#######=====]");
}

}  // namespace
