/** @file autorace_test.cpp The autorace: its opener's choice, its commit, its routine, the ticket alert and the cutscene asset. */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_controller.h"
#include "cameras/orbit/camera_idle_animation_default.h"
#include "car/look/garage_car_wheels_controller.h"
#include "car/look/places/menu_scene.h"
#include "car/look/places/series_races_car_place_controller.h"
#include "career/autopilot_ticket_alert_controller.h"
#include "career/autorace_cutscene_controller.h"
#include "career/autorace_fixture.h"
#include "career/autorace_series_race_data.h"
#include "career/cutscene_menu_autorace_config_asset.h"
#include "career/series_autorace_controller.h"
#include "economy/ads_alert_controller.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "economy/silver_alert_controller.h"
#include "engine/camera.h"
#include "engine/world_pose.h"
#include "garage/rules/car_utils.h"
#include "race/screens/results/race_loose_controller.h"
#include "state/game_settings.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"

namespace {

using DataModel::Constants::ResourceItem;

// Adds one opener to the shared fixture, whose user, profile, UI and resource helpers the tests
// below use. The career tests go through it whenever the result of the race matters, because the
// draw depends on the window stored in the profile.
class Autorace : public autorace_test::AutoraceTest {
protected:
    // The window is written before the screen is shown, since the screen draws its result while
    // opening. The car must be the very object held in the user's list; an equal copy is refused,
    // as a later test shows. The cast gives null for a screen of another class, so callers assert
    // the pointer before using it.
    SeriesAutoraceController* Open(ScreenType type, std::vector<ResourceItem> prizes = {}, bool win = true) {
        // A window that forces the result: three losses force a win, seven wins a loss.
        Profile().SeriesAutoraceResults = win ? std::vector<bool>{false, false, false} : std::vector<bool>(7, true);
        AutoraceSeriesRaceData data;
        data.playerCar = user->Cars.front();
        data.prizes = std::move(prizes);
        data.screenType = type;
        return dynamic_cast<SeriesAutoraceController*>(ui->ShowScreen(SeriesAutoraceController::kTemplatePath, type, data, true));
    }
};

// Walks the recorded origin of the last race through its known names and then through the
// fallbacks, before checking the prize list that goes with a series.
TEST_F(Autorace, TheOpenerFollowsTheLastRaceAndPaysPointsExperienceAndTheStagePrize) {
    // Five origins map to the screen type of the same name. "GhostRaces", an unknown name and an
    // absent origin all end at CrowdRaces, so the opener has a series to race in whatever the
    // profile holds.
    const std::vector<std::pair<std::optional<std::string>, ScreenType>> cases{
        {"TimeTrials", ScreenType::TimeTrials}, {"CrowdRaces", ScreenType::CrowdRaces},
        {"DragRacers", ScreenType::DragRacers}, {"DriftTrains", ScreenType::DriftTrains},
        {"Donuts", ScreenType::Donuts},         {"GhostRaces", ScreenType::CrowdRaces},
        {"NoSuchOrigin", ScreenType::CrowdRaces}, {std::nullopt, ScreenType::CrowdRaces}};
    for (const auto& [origin, screen] : cases) {
        Profile().LastRaceOrigin = origin;
        EXPECT_EQ(AutoraceSeriesRaceData::ForActiveCar().screenType, screen) << origin.value_or("none");
    }
    Profile().LastRaceOrigin = "CrowdRaces";
    // The first number is the count of wins. With 2 wins the list has three entries, the last of
    // them 300 silver; with 5 wins below, only the points and the experience are left.
    Profile().SeriesCrowdRaces = {2, 1, false};
    auto data = AutoraceSeriesRaceData::ForActiveCar();
    EXPECT_EQ(data.playerCar, user->Cars.front()) << "the profile's own active car";
    EXPECT_EQ(data.prizes, (std::vector<ResourceItem>{{"series_rating_points", 12}, {"carXP", 30}, {"silver", 300}}));
    Profile().SeriesCrowdRaces = {5, 1, false};
    EXPECT_EQ(AutoraceSeriesRaceData::ForActiveCar().prizes.size(), 2u) << "no stage prize past the chapter";
}

// No frame runs between Open and the first block of checks. The ticket, the counters and the
// prizes must therefore be settled inside ShowScreen itself, so closing the game during the
// cutscene can't undo a race or win it twice.
TEST_F(Autorace, EverythingIsCommittedBeforeTheFirstFrameAndAWinPaysItsPrizes) {
    Give("autopilot_ticket", 2);
    Give("silver", 0);
    // Seven wins is the ceiling: the win leaves the count at 7, while the last ID still moves on
    // from 4 to 5.
    Profile().SeriesDonuts = {7, 1, false};
    Profile().SeriesDonutsLastID = 4;
    // The recorder has to exist before Open, because the save it listens for is sent during the
    // opening.
    career_test::BusRecorder bus({"SAVE_GAME"});
    // Both prize kinds are doubled on purpose, as they are merged differently. The experience
    // entries add up, 50 + 25 = 75, while of the rating entries 12 and 30 the first counts and the
    // second is dropped.
    auto* screen = Open(ScreenType::Donuts, {{"carXP", 50}, {"carXP", 25}, {"series_rating_points", 12},
                                             {"series_rating_points", 30}, {"silver", 100}});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->raceResult);
    EXPECT_EQ(Amount("autopilot_ticket"), 1);
    EXPECT_EQ(Profile().DailyWinsTotal, 1);
    EXPECT_EQ(Profile().SeriesDonuts.Wins, 7) << "held at 7";
    EXPECT_EQ(Profile().SeriesDonutsLastID, 5);
    EXPECT_EQ(user->Cars.front()->FinishCount, 75);
    EXPECT_EQ(Record().FinishCounter, 12) << "the first rating prize only";
    EXPECT_EQ(Amount("silver"), 100);
    EXPECT_GE(bus.heard().size(), 1u);

    // Ten frames let the screen's routine get as far as its dialog.
    Frames(10);
    auto* rewards = Dialog<RewardsController>(DialogNameConstants::REWARDS);
    ASSERT_NE(rewards, nullptr) << "a win shows what it credited";
    // The dialog shows the merged list, with the rating points ahead of the experience although
    // the prizes were passed the other way round.
    EXPECT_EQ(rewards->Items(), (std::vector<ResourceItem>{{"series_rating_points", 12}, {"carXP", 75}, {"silver", 100}}));

    // Shown again, it replays the dialog and commits nothing more.
    screen->gameObject().SetActive(false);
    // Reactivating the object starts the screen's routine again. A second commit would show at
    // once: the ticket count would fall from 1 to 0 and the silver would rise from 100 to 200.
    screen->gameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(Amount("autopilot_ticket"), 1);
    EXPECT_EQ(Amount("silver"), 100);
    EXPECT_NE(Dialog<RewardsController>(DialogNameConstants::REWARDS), nullptr);
}

// The counterpart of the win: the ticket is spent all the same, but wins, last ID and daily total
// stay put and the 100 silver on offer is not the subject of any credit check.
TEST_F(Autorace, ALossKeepsTheSeriesRestoresThePoolAndEndsThroughTheLoseDialog) {
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    // The audio controller is in place before the screen opens, because the music state is read
    // straight after Open with no frame in between.
    auto& audio = engine().CreateObject("Audio").AddComponent<AudioController>();
    Give("autopilot_ticket", 1);
    Profile().SeriesDonuts = {3, 1, false};
    Profile().SeriesDonutsLastID = 4;
    // The two indexes differ so that the restore can be seen: after the loss the current index, 9,
    // has been overwritten with the old one, 2.
    Profile().SeriesPrizePoolIndex = 9;
    Profile().OldSeriesPrizePoolIndex = 2;
    auto* screen = Open(ScreenType::Donuts, {{"silver", 100}}, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->raceResult);
    EXPECT_EQ(Profile().SeriesDonuts.Wins, 3);
    EXPECT_EQ(Profile().SeriesDonutsLastID, 4);
    EXPECT_EQ(Profile().SeriesPrizePoolIndex, 2);
    EXPECT_EQ(Profile().DailyWinsTotal, 0);
    EXPECT_EQ(Amount("autopilot_ticket"), 0);
    EXPECT_EQ(audio.musicState(), MusicState::Race);

    Frames(10);
    auto* loose = Dialog<RaceLooseController>(DialogNameConstants::RACE_LOOSE);
    ASSERT_NE(loose, nullptr);
    // The music is moved off Race by hand; otherwise the check after reactivation would pass on
    // the state left by the first showing.
    audio.SwitchToMusicState(MusicState::Menu);
    screen->gameObject().SetActive(false);
    screen->gameObject().SetActive(true);
    EXPECT_EQ(audio.musicState(), MusicState::Race) << "shown again, the music goes back to the race";
    Frames(10);
    loose = Dialog<RaceLooseController>(DialogNameConstants::RACE_LOOSE);
    ASSERT_NE(loose, nullptr) << "the replay opens the dialog again";
    ASSERT_NE(loose->raceData, nullptr);
    EXPECT_EQ(loose->raceData->Goal.Type, RaceGoalType::Autorace);

    // Retry would make the hub replay the last real race.
    auto handle = screen->GetHandle<SeriesAutoraceController>();
    // The handle is taken before the click because the screen is destroyed while the frames run,
    // and the raw pointer would then dangle. The 120 frames, four seconds, leave time for the
    // splash to come up and the screen to close behind it.
    loose->OnRetryBtnClickHandler();
    Frames(120);
    EXPECT_FALSE(user->RetryCurrentRace);
    EXPECT_FALSE(handle) << "the screen closes behind the splash";
    EXPECT_EQ(SplashScreenController::Instance()->currentType, SplashScreenType::DEFAULT);
}

// Three ways of opening are tried in turn: a car that can't be used, a screen type without a
// series, and no ticket left. Their order matters, since the single ticket must survive the first
// part and be spent by the second for the third to find none.
TEST_F(Autorace, BadScreenDataOrNoTicketCommitsNothingAndCloses) {
    Give("autopilot_ticket", 1);
    // The copy equals the owned car in every value but is a different object, so it shows that the
    // screen looks for the object itself in the user's cars and not for a matching model.
    auto stranger = std::make_shared<DataModel::CarData>(*user->Cars.front());
    for (const auto& car : std::vector<std::shared_ptr<DataModel::CarData>>{nullptr, stranger}) {
        AutoraceSeriesRaceData data;
        data.playerCar = car;
        // ShowScreen still returns a screen for bad data. The refusal shows a little later, when
        // the screen closes itself within three frames, hence the handle instead of the raw
        // pointer.
        auto* screen = ui->ShowScreen(SeriesAutoraceController::kTemplatePath, ScreenType::CrowdRaces, data, true);
        ASSERT_NE(screen, nullptr);
        auto handle = screen->GetHandle<ScreenController>();
        Frames(3);
        EXPECT_FALSE(handle);
        EXPECT_EQ(Amount("autopilot_ticket"), 1);
        // Open is bypassed here, so nothing has seeded the window and a single draw would leave an
        // entry in it.
        EXPECT_TRUE(Profile().SeriesAutoraceResults.empty()) << "no result was drawn";
    }
    // Another screen type races without a series: the ticket goes, no series counts a win.
    Give("silver", 0);
    auto* other = Open(ScreenType::Garage, {{"silver", 100}});
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->raceResult);
    EXPECT_EQ(Amount("autopilot_ticket"), 0);
    EXPECT_EQ(Profile().SeriesCrowdRaces.Wins, 0);
    EXPECT_EQ(Amount("silver"), 100) << "the prizes are paid";
    // The screen is closed and given a frame to go, so that the next Open starts without it.
    other->Close();
    Frames(1);

    auto* screen = Open(ScreenType::CrowdRaces, {{"silver", 100}});
    ASSERT_NE(screen, nullptr);
    // With the ticket gone the screen object exists but stays uninitialised. The window can't
    // serve as evidence here, because Open has just filled it with three losses.
    EXPECT_FALSE(screen->IsInit());
    EXPECT_EQ(Profile().SeriesCrowdRaces.Wins, 0);
    EXPECT_TRUE(Logged("no autopilot ticket"));
}

// The two limits add up to the window's length, 7 + 3 = 10, so a full window holds exactly seven
// wins and three losses. Sixty draws make it slide many times over, and the limits are checked
// after each one, not just at the end.
TEST_F(Autorace, TheTicketWindowNeverHoldsMoreThanSevenWinsOrThreeLosses) {
    for (int run = 0; run < 60; ++run) {
        // The returned result is ignored; the draw also records itself in the profile, and that
        // record is what is measured.
        CarUtils::GetAutoraceResult();
        const auto& window = Profile().SeriesAutoraceResults;
        const auto wins = std::count(window.begin(), window.end(), true);
        ASSERT_LE(window.size(), 10u);
        ASSERT_LE(wins, 7);
        ASSERT_LE(static_cast<long>(window.size()) - wins, 3);
    }
}

// --- the ticket alert ------------------------------------------------------------------------

TEST_F(Autorace, APackCostsTheExactDiscountedFigureCutToWholeGold) {
    // Discount, price of one, pack size: the pack's price.
    for (auto [discount, one, pack, price] : {std::tuple{30, 9, 10, 63}, {10, 10, 3, 27}, {20, 10, 5, 40}, {33, 7, 2, 9},
                                              {0, 11, 4, 44}, {99, 100, 10, 10}, {50, 1, 3, 1}}) {
        // The price is cut down, not rounded: 33 % off 2 x 7 is 9.38 and gives 9, and 50 % off 3 x
        // 1 is 1.5 and gives 1. Cases such as 30 % off 10 x 9 come to exactly 63, where a
        // floating-point product slightly below the whole number would lose one gold.
        auto config = autorace_test::MakeConfiguration({0, 100}, "gold:" + std::to_string(one));
        config->Constants_dic["discountPackForAlertDialog"] = std::to_string(discount);
        config->Constants_dic["resourcesPackForAlertDialog"] = std::to_string(pack);
        // The configuration is swapped before the dialog is shown, as the prices are read from the
        // context right after that with no refresh in between.
        GlobalData::Configurations = config;
        auto* alert = ui->ShowDialog<AutopilotTicketAlertController>(DialogNameConstants::ALERT_AUTOPILOT_TICKETS);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->Context()->priceToPack, price) << discount << " % off " << pack << " x " << one;
        // Each case closes its alert and lets it go, so that the next one opens under its own
        // configuration.
        alert->Close(false);
        Frames(2);
    }
}

TEST_F(Autorace, TheAlertPricesOneAndAPackAndMarksWhatTheGoldReaches) {
    auto config = autorace_test::MakeConfiguration({0, 100}, "gold:10");
    config->Constants_dic["discountPackForAlertDialog"] = "20";
    config->Constants_dic["resourcesPackForAlertDialog"] = "5";
    GlobalData::Configurations = config;
    // 39 gold lies between the two prices: enough for one ticket at 10, one short of the pack at 5
    // x 10 less 20 % = 40. Exactly 40 is then enough, so the limit is inclusive.
    Give("gold", 39);
    auto* alert = ui->ShowDialog<AutopilotTicketAlertController>(DialogNameConstants::ALERT_AUTOPILOT_TICKETS);
    ASSERT_NE(alert, nullptr);
    auto* context = alert->Context();
    EXPECT_EQ(context->priceTo1, 10);
    EXPECT_EQ(context->priceToPack, 40);
    EXPECT_TRUE(context->IsActiveBuyOne.Get());
    EXPECT_FALSE(context->IsActiveBuyPack.Get());
    Give("gold", 40);
    EXPECT_TRUE(context->IsActiveBuyPack.Get()) << "refilled on a change of resources";

    GlobalData::Configurations = autorace_test::MakeConfiguration({0, 100}, "");
    // The refill is called directly after the price string has been emptied, and the price of one
    // must still read 10 rather than drop to 0.
    context->UpdateContext();
    EXPECT_EQ(context->priceTo1, 10) << "without a price";
}

// Uses the fixture's default prices. The first click can't be paid and hands over to the gold
// alert; the second, on the same open alert, can be paid and goes through.
TEST_F(Autorace, ShortOfGoldTheAlertOpensTheGoldAlertAndTakesNothing) {
    Give("gold", 25);
    auto* alert = ui->ShowDialog<AutopilotTicketAlertController>(DialogNameConstants::ALERT_AUTOPILOT_TICKETS);
    ASSERT_NE(alert, nullptr);
    alert->OnClickToBuyXPack();  // 3 x 10 at 10 % off: 27
    auto* gold = Dialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD);
    ASSERT_NE(gold, nullptr);
    // The gold alert is told just the missing part, 27 - 25 = 2, not the full price.
    EXPECT_EQ(gold->need, 2);
    EXPECT_EQ(Amount("gold"), 25);
    EXPECT_EQ(Amount("autopilot_ticket"), 0);
    EXPECT_TRUE(alert->IsOpened());

    // Created after the failed purchase, so the single save it must hear belongs to the purchase
    // that succeeds.
    career_test::BusRecorder bus({"SAVE_GAME"});
    const auto handle = alert->GetHandle<AutopilotTicketAlertController>();
    alert->OnClickToBuyX1();
    EXPECT_EQ(Amount("gold"), 15);
    EXPECT_EQ(Amount("autopilot_ticket"), 1);
    EXPECT_EQ(bus.heard(), std::vector<std::string>{"SAVE_GAME"});
    // Buying may close the alert or destroy it outright; the handle covers both without touching a
    // dead object.
    EXPECT_FALSE(handle && handle->IsOpened());
    auto* rewards = Dialog<RewardsController>(DialogNameConstants::REWARDS);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items(), (std::vector<ResourceItem>{{"autopilot_ticket", 1}}));
}

TEST_F(Autorace, AVideoGrantsOnlyWhenWatched) {
    // The unwatched round comes first because the ticket count carries over: it must still be 0
    // then, and 1 after the watched round.
    for (const bool watched : {false, true}) {
        // Both rounds log similar lines, so the console is emptied to keep the first round's
        // output from satisfying the second.
        Console::Clear();
        auto* alert = ui->ShowDialog<AutopilotTicketAlertController>(DialogNameConstants::ALERT_AUTOPILOT_TICKETS);
        ASSERT_NE(alert, nullptr);
        const auto handle = alert->GetHandle<AutopilotTicketAlertController>();
        alert->OnClickToShowAdvt();
        auto* ads = Dialog<AdsAlertController>(DialogNameConstants::ALERT_ADS);
        ASSERT_NE(ads, nullptr);
        ads->Close(watched);
        Frames(3);
        // The plain line reads False in both rounds, even when the video was watched; the line
        // with the bold tags is the one that carries the real result.
        EXPECT_TRUE(Logged("AdsAlertController result: False"));
        EXPECT_TRUE(Logged(std::string("<b>AdsAlertController</b> result: <b>") + (watched ? "True" : "False") + "</b>"));
        EXPECT_EQ(Amount("autopilot_ticket"), watched ? 1 : 0);
        EXPECT_EQ(handle && handle->IsOpened(), !watched) << "a video not watched leaves the alert open";
        if (handle) handle->Close(false);
        Frames(1);
    }
}

// --- the cutscene asset ----------------------------------------------------------------------

TEST_F(Autorace, TheBuiltInCutsceneDrivesOffOnAWinAndStallsOnALoss) {
    // The shipped asset is checked with wide tolerances, so its curves can be tuned a little
    // without breaking the test. A curve evaluated at its own duration gives the full distance:
    // about 30 on a win, about 8 on a loss.
    const auto asset = CutsceneMenuAutoraceConfigAsset::LoadBuiltIn();
    EXPECT_FALSE(Logged("[CutsceneMenuAutoraceConfigAsset]"));
    EXPECT_NEAR(asset.carWin.Duration(), 3, 0.5);
    EXPECT_NEAR(asset.carWin.carMoveCurve.Evaluate(asset.carWin.Duration()), 30, 3);
    EXPECT_NEAR(asset.carWin.smokeCurve.Evaluate(0), 1, 1e-3) << "smoking at first";
    EXPECT_NEAR(asset.carLoose.carMoveCurve.Evaluate(asset.carLoose.Duration()), 8, 1);
    EXPECT_FLOAT_EQ(asset.camera.fov, 30);
}

// Runs the animation on a real car in the menu scene, with short hand-made curves whose values at
// a given frame are easy to work out.
TEST_F(Autorace, TheCutsceneMovesTheCarToItsLastKeyAndSmokesWhileTheCurveIsOne) {
    MenuScene::Register(engine());
    engine().LoadScene(MenuScene::kName, engine::LoadSceneMode::Additive);
    // The scene is loaded next to the existing one, and a frame passes before the place's instance
    // is asked for.
    Frames(1);
    auto* place = CrowdRacesCarPlaceController::Instance();
    ASSERT_TRUE(place);
    place->SpawnPlayer(*user->Cars.front());
    auto& camera = engine().CreateObject("Camera");
    camera.AddComponent<engine::Camera>();
    auto& object = engine().CreateObject("AutoraceCutscene");
    // The sideways offset shows that the movement is relative to the cutscene object: the car must
    // end at x = 10, not at 0.
    object.transform().localPosition = {10, 0, 0};
    CutsceneMenuAutoraceConfigAsset asset;
    asset.carWin.carMoveCurve = engine::KeyframeCurve::Linear(0, 0, 2, 20);
    // The curve holds 1 for the first second and falls to 0 within a hundredth of one, so the
    // samples at 0.5 s and 1.5 s lie well clear of the change.
    asset.carWin.smokeCurve = engine::KeyframeCurve::Straight({{0, 1}, {1, 1}, {1.01f, 0}, {2, 0}});
    auto& cutscene = object.AddComponent<AutoraceCutsceneController>();
    cutscene.asset = asset;
    cutscene.StartRoutine(cutscene.Animate(true, &camera, place->playerCar));
    auto* wheels = place->playerCar->gameObject()->GetComponent<GarageCarWheelsController>();
    ASSERT_NE(wheels, nullptr);
    Frames(15);  // half a second
    EXPECT_TRUE(wheels->drawSkidsmoke());
    EXPECT_FLOAT_EQ(camera.GetComponent<engine::Camera>()->fieldOfView, 30);
    Frames(30);
    EXPECT_FALSE(wheels->drawSkidsmoke());
    // This brings the total to 75 frames, 2.5 seconds, past the last key at 2 seconds, so the car
    // has to be resting at its final distance of 20.
    Frames(30);
    const engine::Vector3 at = engine::WorldPose::Position(*place->playerCar->gameObject());
    EXPECT_NEAR(at.x, 10, 1e-3);
    EXPECT_NEAR(at.z, 20, 1e-3) << "the last key's distance along the cutscene's forward";
    EXPECT_EQ(cutscene.sound, "jingle_win");
    // Clearing switches the idle animation off but keeps the component, which is why it can still
    // be read afterwards.
    cutscene.ClearIdleAnimation();
    EXPECT_FALSE(cutscene.idleAnimation->enabled());
}

TEST_F(Autorace, AnUnreadableCutsceneValueIsOneErrorAndLeavesTheCarStill) {
    // One case each for a key that goes back in time, from 1 to 0.5, for text where a list
    // belongs, and for a field of view of zero. The expected key names the exact spot, down to the
    // index in the list.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"carWin":{"carMoveCurve":{"keys":[{"time":1,"value":0},{"time":0.5,"value":3}]}}})", "carWin.carMoveCurve.keys[1].time"},
        {R"({"carLoose":{"carMoveCurve":{"keys":"no"}}})", "carLoose.carMoveCurve.keys"},
        {R"({"camera":{"fov":0}})", "camera.fov"},
    };
    for (const auto& [text, key] : cases) {
        std::vector<std::string> errors;
        // Reading reports through the error list and still returns a usable asset: a curve without
        // keys has a duration of 0, and the field of view keeps 30.
        const auto asset = CutsceneMenuAutoraceConfigAsset::Read(text, errors);
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors.front().find("Cutscenes/MenuAutorace"), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(key), std::string::npos) << errors.front();
        EXPECT_EQ(asset.carWin.Duration(), 0) << "no motion: the car stays still";
        EXPECT_FLOAT_EQ(asset.camera.fov, 30);
    }
    std::vector<std::string> errors;
    // Text that is not complete JSON also ends as one entry in the list.
    CutsceneMenuAutoraceConfigAsset::Read("[1", errors);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
