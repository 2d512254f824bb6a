/** @file free_ride_screen_test.cpp The free ride screen: set-up, controls, clock, prizes and the end. */
#include "race/screens/free_ride/free_ride_screen_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../../../ui/ui_fixture.h"
#include "car/drive/free_ride_car_control.h"
#include "car/drive/pedal_button.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "core/service_locator.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "race/kinds/free_ride_prize_spawns_controller.h"
#include "race/kinds/free_ride_scene.h"
#include "race/screens/free_ride/free_ride_screen_template.h"
#include "race/screens/pause_dialog_controller.h"
#include "race/screens/race_event_message_controller.h"
#include "race/screens/results/race_rewards_league_controller.h"
#include "race/track/road_trigger_events.h"
#include "state/application_manager.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/error_dialog_controller.h"
#include "ui/stand_in_controllers.h"

namespace {

using engine::Vector3;

// Checks the free ride from its pure text and record helpers up to whole rides on the screen. Ride
// registers the scene, opens the screen and runs frames until it is set up; tests then set control
// fields, send prize events or let the clock run. Collected prizes move from the screen's list to
// the profile's reserved prizes when the ride ends, and the map follows once the rewards dialog is
// dismissed. Services, event listeners, time settings and the profile are global, so the fixture
// resets them on both sides of a test.
TEST(FreeRideScreenTexts, TheTimerShowsTotalMinutesAndNeverANegativeTime) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Minutes are not split into hours, so 18000 s reads 300 minutes. The last pair is hundredths:
    // 75.5 s is 1 minute, 15 seconds and 50 hundredths. Negative time shows as zero.
    for (const Case& c : {Case{18000, "300:00:00"}, Case{3600, "60:00:00"}, Case{75.5f, "01:15:50"},
                          Case{9.99f, "00:09:99"}, Case{0, "00:00:00"}, Case{-3, "00:00:00"}})
        EXPECT_EQ(FreeRideScreenController::TimerText(c.seconds), c.shown) << c.seconds;
}

TEST(FreeRideScreenTexts, ARecordWithoutTimeOrPrizesRidesFiveHoursForThirty) {
    struct Case {
        std::any data;
        float time;
        int prizes;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each field is settled by itself: an infinite time with 4 prizes becomes 18000 s but keeps
    // the 4. Empty data and data of another type count as a record with neither value.
    const Case cases[] = {{std::any{}, 18000, 30},
                          {std::string("no record"), 18000, 30},
                          {FreeRideData{0, 0}, 18000, 30},
                          {FreeRideData{nan, -2}, 18000, 30},
                          {FreeRideData{std::numeric_limits<float>::infinity(), 4}, 18000, 4},
                          {FreeRideData{90, 5}, 90, 5}};
    for (const Case& c : cases) {
        const FreeRideData settled = FreeRideScreenController::Settle(c.data);
        EXPECT_EQ(settled.time, c.time);
        EXPECT_EQ(settled.prizes, c.prizes);
    }
}

class FreeRideScreenTest : public ui_testing::UiTest {
protected:
    FreeRideScreenTest() {
        // A fixed seed makes random choices the same on each run.
        engine::Random::Seed(25);
        // Drops services left by an earlier test, so that resolving one later finds what this ride
        // registered.
        ServiceLocator::Reset();
        LocalizationManager::ClearCache();
        GlobalData::LoadConfigurations(false, true);
        user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        auto car = ConfigurationsExtensions::ToCarData(GlobalData::Configurations->Cars.front());
        car->Id = "car-1";
        user->Cars.push_back(car);
        user->UserProfileData->ActiveCarModel = car->Model;
        GlobalData::UserProfile = user;
        FreeRideScreenTemplate::Register();
        // Listens before any ride starts. The counter is static and outlives a test, so it is
        // zeroed here each time.
        EventManager::AddEventListener("SAVE_GAME", Events::EventHandler::Function(&CountSave));
        saves = 0;
    }
    ~FreeRideScreenTest() override {
        // The listener is matched by an equal handler. Left registered, it would go on counting
        // saves in later tests.
        EventManager::RemoveEventListener("SAVE_GAME", Events::EventHandler::Function(&CountSave));
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        ServiceLocator::Reset();
        LocalizationManager::ClearCache();
        // A ride changes the physics step and a pause stops the clock, and both would carry over
        // into the next test.
        ApplicationManager::ResetTimeDefaults();
    }
    static void CountSave(Events::Event&) { ++saves; }

    /// The screen opened on the island and run until it is set up.
    FreeRideScreenController& Ride(FreeRideData data) {
        // The scene has to be known before the screen opens; without it the ride turns back to the
        // map with an error.
        FreeRideScene::Register(engine());
        ui->ShowScreen(ScreenType::RaceFreeRide, data, true);
        auto* screen = ui->GetOpenedScreen<FreeRideScreenController>(ScreenType::RaceFreeRide);
        EXPECT_NE(screen, nullptr);
        // Set-up takes several frames, so the screen's fields are used only after this wait. The
        // cap keeps a failed set-up from hanging.
        for (int i = 0; i < 20 && !screen->IsInitialized(); ++i) Frames(1);
        EXPECT_TRUE(screen->IsInitialized());
        return *screen;
    }
    // An empty handle gives a visible placeholder, so a missing label fails a comparison instead
    // of crashing the test.
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text ? text->text : "<none>"; }
    // Sends the event of a collected prize directly, so tests need not drive the car to one.
    static void Prize(const char* id, float amount) {
        PrizeObtainedEvent e(RaceBonusPrize{id, amount});
        EventManager::DispatchEvent(e);
    }
    RaceRewardsLeagueController* Rewards() {
        for (auto* dialog : engine().FindObjectsOfType<RaceRewardsLeagueController>())
            if (dialog->IsOpened()) return dialog;
        return nullptr;
    }

    std::shared_ptr<UserData> user;
    static inline int saves = 0;
};

TEST_F(FreeRideScreenTest, TheRideStartsWithTheCarThePrizesAndTheClock) {
    FreeRideScreenController& screen = Ride({60, 5});
    ASSERT_TRUE(screen.carControl);
    EXPECT_EQ(Text(screen.textPrizesCount), "Prizes: 0/5");
    auto* spawns = ServiceLocator::Resolve<FreeRidePrizeSpawnsController>();
    ASSERT_NE(spawns, nullptr);
    EXPECT_EQ(spawns->usingIndexes.size(), 5u) << "five prizes on five points";
    EXPECT_EQ(engine::Time::FixedDeltaTime(), FreeRideScreenController::kPhysicsStep);
    Frames(30);
    // Thirty frames of 1/30 s take one second off 60. The tolerance of 0.05 leaves room for one
    // extra frame of about 0.033 s.
    EXPECT_NEAR(screen.timer, 59, 0.05f);
    EXPECT_EQ(Text(screen.textTimer).substr(0, 3), "00:");
    EXPECT_NE(Text(screen.textNearestPrize).find("prize "), std::string::npos) << Text(screen.textNearestPrize);
}

TEST_F(FreeRideScreenTest, TheControlsDriveTheCar) {
    FreeRideScreenController& screen = Ride({60, 5});
    FreeRideCarControl& car = *screen.carControl;
    struct Case {
        bool left, right, gas, brake, handbrake;
        float steering, acceleration;
    };
    // The columns are left, right, gas, brake and handbrake, then the expected steering and
    // acceleration. Left is -1 and braking is -1.
    for (const Case& c : {Case{false, false, false, false, false, 0, 0}, Case{true, false, true, false, false, -1, 1},
                          Case{false, true, false, true, true, 1, -1},
                          Case{true, true, true, true, false, -1, 1}}) {  // both: left, and the gas wins
        screen.isLeft = c.left;
        screen.isRight = c.right;
        screen.pedalGas->isPressed = c.gas;
        screen.pedalBrake->isPressed = c.brake;
        screen.handbrakeButton->isPressed = c.handbrake;
        // The screen hands its inputs to the car during a frame, so the car shows them only after
        // this. All five are written for each case, so no press lingers from the one before.
        Frames(1);
        EXPECT_EQ(car.steeringInput, c.steering);
        EXPECT_EQ(car.acceleration, c.acceleration);
        EXPECT_EQ(car.handBrake, c.handbrake);
    }
    screen.ControlSwitch();
    Frames(1);
    EXPECT_TRUE(car.isGyroInput);
}

TEST_F(FreeRideScreenTest, PrizesAddUpByResourceAndEveryOneCounts) {
    FreeRideScreenController& screen = Ride({60, 5});
    Prize("SILVER", 10);
    Prize("SILVER", 10);
    Prize("CHIP", 1.9f);
    Prize("NITRO", 30);
    // Equal resources merge, 10 + 10 silver into one entry of 20, and amounts lose their fraction,
    // 1.9 chips becoming 1. Nitro gets no entry, yet it raises the claim count to 4.
    EXPECT_EQ(screen.prizes, (std::vector<DataModel::Constants::ResourceItem>{{"silver", 20}, {"lucky_chip", 1}}));
    EXPECT_EQ(screen.prizesClaimCount, 4);
    EXPECT_EQ(Text(screen.textPrizesCount), "Prizes: 4/5");
    ASSERT_TRUE(screen.eventLog);
    // Both queues are added together, so the check does not depend on which one a message goes to.
    ASSERT_EQ(screen.eventLog->queueSmall().size() + screen.eventLog->queueBig().size(), 3u);
    EXPECT_FALSE(screen.isFinished);
    Prize("SOMETHING", 1);  // the fifth, outside the table, still ends the ride
    Frames(1);
    EXPECT_TRUE(screen.isFinished);
}

// At 10.2 s one frame leaves about 10.17, still the normal colour. Nine more leave about 9.87,
// below the ten-second mark. The 310 frames after that last some 10.3 s, enough to run the clock
// out.
TEST_F(FreeRideScreenTest, TheTimerTurnsRedAtTenSecondsAndTheRideEndsWhenItRunsOut) {
    FreeRideScreenController& screen = Ride({10.2f, 5});
    Frames(1);
    ASSERT_TRUE(screen.textTimer);
    EXPECT_EQ(screen.textTimer->color, screen.normalTimerColor);
    Frames(9);  // 0.3 s
    EXPECT_EQ(screen.textTimer->color, screen.alarmTimerColor);
    Frames(310);
    EXPECT_TRUE(screen.isFinished);
    EXPECT_EQ(Text(screen.textTimer), "00:00:00");
}

TEST_F(FreeRideScreenTest, TheEndAddsToTheReservedPrizesSavesShowsThemAndGoesToTheMap) {
    // An amount already reserved shows that the ride adds and does not replace: 5 + 10 = 15
    // silver. The xp has no entry yet and starts from nothing.
    user->UserProfileData->ReservedPrizes["silver"] = 5;
    FreeRideScreenController& screen = Ride({60, 5});
    Prize("SILVER", 10);
    Prize("XP", 3);
    // Read just before the end, so that only the save made by finishing is counted.
    const int savesBefore = saves;
    screen.CancelRace();
    Frames(1);
    EXPECT_EQ(user->UserProfileData->ReservedPrizes["silver"], 15);
    EXPECT_EQ(user->UserProfileData->ReservedPrizes["xp"], 3);
    EXPECT_EQ(saves, savesBefore + 1);
    RaceRewardsLeagueController* rewards = Rewards();
    ASSERT_NE(rewards, nullptr);
    // One second of frames lets the fade finish, so the two alphas can be compared with their end
    // values.
    Frames(30);
    EXPECT_FLOAT_EQ(screen.uiPanel->alpha, 0) << "the controls faded out behind the rewards";
    EXPECT_FLOAT_EQ(screen.blackoutBg->alpha, 1);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::RaceFreeRide) << "the map waits for the rewards";
    // Dismissing the rewards is what releases the way to the map; until then the ride's screen
    // stays current.
    rewards->OnClickToNext();
    for (int i = 0; i < 20 && ui->GetCurrentScreen()->Type != ScreenType::Map; ++i) Frames(1);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
    EXPECT_EQ(Stack().size(), 1u) << "the map opens without history";
    EXPECT_FALSE(engine().IsSceneLoaded(FreeRideScene::kName));
}

TEST_F(FreeRideScreenTest, LeavingFromThePauseEndsTheRideWithWhatWasCollected) {
    FreeRideScreenController& screen = Ride({60, 5});
    Prize("GOLD", 1);
    screen.PauseClick();
    Frames(1);
    EXPECT_TRUE(ApplicationManager::IsPaused());
    auto* pause = engine().FindObjectOfType<PauseDialogController>();
    ASSERT_NE(pause, nullptr);
    // Taken once the pause is in force; the ten frames after it must not move the clock.
    const float timer = screen.timer;
    Frames(10);
    EXPECT_EQ(screen.timer, timer) << "the clock stands while paused";
    // Closing with false means leaving, so the ride ends here and keeps its collected gold instead
    // of going on.
    pause->Close(false);
    Frames(2);
    EXPECT_TRUE(screen.isFinished);
    EXPECT_FALSE(ApplicationManager::IsPaused());
    EXPECT_EQ(user->UserProfileData->ReservedPrizes["gold"], 1);
    EXPECT_NE(Rewards(), nullptr);
    // A pause of the game after the end opens no second pause.
    engine().SendApplicationPause(true);
    Frames(1);
    EXPECT_FALSE(ApplicationManager::IsPaused());
}

TEST_F(FreeRideScreenTest, WithoutTheSceneOrACarTheRideGoesBackToTheMapWithAnError) {
    // The pass without the scene has to come first, as the second pass registers it. That pass
    // then breaks the car model, so each pass fails for its own reason and logs its own text.
    for (bool scene : {false, true}) {
        if (scene) {
            FreeRideScene::Register(engine());
            user->UserProfileData->ActiveCarModel = "no_such_car";
        }
        ui->ShowScreen(ScreenType::RaceFreeRide, FreeRideData{60, 5}, true);
        for (int i = 0; i < 10 && ui->GetCurrentScreen()->Type != ScreenType::Map; ++i) Frames(1);
        EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map) << "scene " << scene;
        EXPECT_NE(ui->gameObject().GetComponentInChildren<ErrorDialogController>(), nullptr);
        EXPECT_TRUE(Logged(scene ? "no active car" : "does not load"));
        // Closed and given two frames to go, so that the second pass does not find the first one's
        // error dialog.
        if (auto* error = ui->gameObject().GetComponentInChildren<ErrorDialogController>()) error->Close(true);
        Frames(2);
    }
    EXPECT_TRUE(user->UserProfileData->ReservedPrizes.empty());
}

TEST_F(FreeRideScreenTest, TheNearestPrizeReadsItsDistanceAndSide) {
    struct Case {
        std::vector<Vector3> prizes;
        const char* shown;
    };
    // The car at the origin heading north (+z): east is to its right.
    const Case cases[] = {{{{0, 0, 80}}, "prize 80 m ahead"},
                          {{{40, 0, 40 * std::sqrt(3.0f)}}, "prize 80 m, 30° right"},
                          {{{-40, 5, 40 * std::sqrt(3.0f)}, {0, 0, 200}}, "prize 80 m, 30° left"},
                          {{{-3, 0, -10}, {0, 0, 30}}, "prize 10 m, 163° left"},
                          {{}, ""}};
    // Offsets of 40 and 40 * sqrt(3) give a distance of sqrt(1600 + 4800) = 80 and an angle of 30
    // degrees. The nearest prize wins even behind the car: (-3, -10) is about 10.4 m away, shown
    // as 10, at 163 degrees to the left. Straight on reads "ahead" without an angle, and no prizes
    // give an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(FreeRideScreenController::NearestPrizeText({0, 0, 0}, {0, 0, 1}, c.prizes), c.shown);
}

}  // namespace
