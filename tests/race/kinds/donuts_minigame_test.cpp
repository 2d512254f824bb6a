/** @file donuts_minigame_test.cpp The donuts game: its record, phase, count, figure clock, points
 * and authored place. */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cameras/follow/donuts_camera.h"
#include "car/drive/donuts_car.h"
#include "car/drive/donuts_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/look/car_look_fixture.h"
#include "core/event_manager.h"
#include "engine/asset.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "race/kinds/donuts_minigame_controller.h"
#include "race/kinds/donuts_scene.h"
#include "race/kinds/donuts_scene_data.h"

namespace {

struct PhaseRecorder {
    // Only phases written during the recorder's life are kept, so a test creates it before the
    // calls it wants to observe.
    PhaseRecorder() {
        EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Handler());
    }
    ~PhaseRecorder() {
        EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Handler());
    }
    // The cast relies on this event name being sent with a RacePhaseChangedEvent and nothing else.
    void On(Events::Event& e) { phases.push_back(static_cast<RacePhaseChangedEvent&>(e).Phase); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &PhaseRecorder::On); }
    std::vector<RacePhase> phases;
};

class DonutsMinigameTest : public car_look_testing::CarLookTest {
protected:
    DonutsMinigameTest() {
        engine::Time::SetTimeScale(1);
        root = &DonutsScene::Build(engine());
        game = root->GetComponent<DonutsMinigameController>();
    }
    // The time scale is shared by all tests in the process, so it goes back to 1 even if a test
    // ends while paused.
    ~DonutsMinigameTest() override { engine::Time::SetTimeScale(1); }

    std::shared_ptr<DataModel::CarData> CarRecord() {
        // Each call makes a record of its own from the first configured car, so these tests do not
        // depend on a particular car id.
        return std::make_shared<DataModel::CarData>(
            Record(GlobalData::Configurations->Cars.front().id));
    }
    /// A two-point game without a car, at `Go`: the figure runs at its lowest rate.
    void TwoPointsWithoutCar(bool count = true) {
        // The configuration flag has the opposite sense to the parameter: true there turns
        // counting off.
        game->curvesConfig.dontDonutsIncrement = !count;
        DonutsData data;
        data.type = DonutsType::TwoPoints;
        game->Initialize(nullptr, &data);
        // Without a car Initialize leaves the phase at Init, where the figure does not move, so Go
        // has to be set by hand.
        game->SetPhase(RacePhase::Go);
    }

    engine::GameObject* root = nullptr;
    DonutsMinigameController* game = nullptr;
};

// A target of 0 would be met before play begins, so it is raised to 1, and an unknown type falls
// back to OnePoint. Values that can be played pass through unchanged, as the second record shows.
TEST(DonutsData, ARecordThatCannotBePlayedIsMended) {
    DonutsData none;
    none.toWin = 0;
    none.type = static_cast<DonutsType>(7);
    const DonutsData mended = DonutsData::Checked(none);
    EXPECT_EQ(mended.toWin, 1);
    EXPECT_EQ(mended.type, DonutsType::OnePoint);
    DonutsData two;
    two.type = DonutsType::TwoPoints;
    two.toWin = 3;
    EXPECT_EQ(DonutsData::Checked(two).type, DonutsType::TwoPoints);
    EXPECT_EQ(DonutsData::Checked(two).toWin, 3);
}

TEST(DonutsCurve, AFigureTakesItsTimeByTheCarSpeed) {
    const DonutsCutsceneConfig config;
    struct Case {
        float speed;
        float figureSeconds;
    };
    // 480 / speed seconds, held between 4 s (above 120) and 12.5 s (below 38.4).
    for (const Case& c : {Case{100, 4.8f}, Case{38.4f, 12.5f}, Case{20, 12.5f}, Case{0, 12.5f},
                          Case{120, 4}, Case{200, 4}}) {
        // The step passed is 1 s, so the result is the share of a figure done per second and its
        // reciprocal is the figure's length. At speed 20 the plain quotient would be 24 s and is
        // held at 12.5; at 200 it would be 2.4 s and is held at 4.
        const float perSecond =
            DonutsMinigameController::CurveAdvance(RacePhase::Go, 0.3f, c.speed, 1, config);
        EXPECT_NEAR(1 / perSecond, c.figureSeconds, 1e-3) << c.speed;
    }
}

TEST(DonutsCurve, TheFigureStopsWithTheCarAfterTheFinishAndNeverRunsBeforeTheStart) {
    const DonutsCutsceneConfig config;
    // The lower limit that holds in Go is dropped after the finish, so that a stopped car also
    // stops the figure.
    EXPECT_FLOAT_EQ(
        DonutsMinigameController::CurveAdvance(RacePhase::AfterFinish, 0.3f, 0, 1, config), 0);
    // 24 / 480 gives 0.05 per second, below the 0.08 that Go would enforce.
    EXPECT_NEAR(DonutsMinigameController::CurveAdvance(RacePhase::AfterFinish, 0.3f, 24, 1, config),
                0.05f, 1e-6);
    // The upper limit still holds: 400 / 480 would be about 0.83 per second, but a 4 s figure
    // allows 0.25.
    EXPECT_NEAR(
        DonutsMinigameController::CurveAdvance(RacePhase::AfterFinish, 0.3f, 400, 1, config), 0.25f,
        1e-6);
    // A car already moving at 100 must not advance the figure in these phases, or it would leave
    // its start pose before the game begins.
    for (RacePhase phase : {RacePhase::Init, RacePhase::Steady})
        EXPECT_FLOAT_EQ(DonutsMinigameController::CurveAdvance(phase, 0.8f, 100, 1, config), 0);
    // The start animation runs at half rate at its start and full rate at its end.
    EXPECT_NEAR(
        DonutsMinigameController::CurveAdvance(RacePhase::StartAnimation, 0.75f, 96, 1, config),
        0.1f, 1e-6);
    // At speed 96 the full rate is 96 / 480 = 0.2 per second. The start animation opens at curve
    // time 0.75 with half of that, 0.1, and reaches all of it at 1.
    EXPECT_NEAR(DonutsMinigameController::CurveAdvance(RacePhase::StartAnimation, 1, 96, 1, config),
                0.2f, 1e-6);
}

// A phase written twice is sent twice, unlike in the brake race, so listeners here must cope with
// hearing the same phase again.
TEST_F(DonutsMinigameTest, EveryPhaseWriteIsAnnouncedAlsoTheSameTwice) {
    PhaseRecorder recorder;
    game->SetPhase(RacePhase::Go);
    game->SetPhase(RacePhase::Go);
    EXPECT_EQ(recorder.phases, (std::vector<RacePhase>{RacePhase::Go, RacePhase::Go}));
    EXPECT_EQ(game->Phase(), RacePhase::Go);
    EXPECT_EQ(IDonutsMinigame::Current(), game);
}

TEST_F(DonutsMinigameTest, WithoutARecordAOnePointGameOfFiveWaitsAtItsStartPose) {
    PhaseRecorder recorder;
    game->Initialize(CarRecord(), nullptr);
    EXPECT_EQ(game->donutsData.toWin, 5);
    EXPECT_EQ(game->donutsData.id, 1);
    EXPECT_FALSE(game->donutsData.isChallenge);
    EXPECT_EQ(game->GameType(), DonutsType::OnePoint);
    ASSERT_NE(game->car, nullptr);
    ASSERT_NE(game->GetDonutsCarControl(), nullptr);
    EXPECT_EQ(game->car->gameObject()->parent(), root);
    EXPECT_EQ(game->car->gameObject()->name(), "DonutsCar");
    // Comparing the whole list shows that Initialize sends exactly one event and goes straight to
    // Steady.
    EXPECT_EQ(recorder.phases, std::vector<RacePhase>{RacePhase::Steady});
    EXPECT_FALSE(game->IsGameInProgress());
    // The centre is the one-point centre; the figure's points are put away.
    EXPECT_EQ(game->epicenter->transform().localPosition,
              game->drift1Point->transform().localPosition);
    for (const auto& point : game->drift2Points) EXPECT_FALSE(point->activeSelf());
    // The camera follows the car once there is one; without a car it is pointed at the game's
    // root.
    EXPECT_EQ(DonutsCamera::Instance()->target(), game->car->gameObject());
}

TEST_F(DonutsMinigameTest, WithoutACarRecordOnlyTheCameraIsPointedAndNothingStarts) {
    game->Initialize(nullptr, nullptr);
    EXPECT_EQ(game->car, nullptr);
    EXPECT_EQ(game->Phase(), RacePhase::Init);
    EXPECT_EQ(DonutsCamera::Instance()->target(), root);
}

TEST_F(DonutsMinigameTest, OnePointDonutsAreWholeTurnsBelowYawZero) {
    game->Initialize(CarRecord(), nullptr);
    DonutsCarControl* control = game->GetDonutsCarControl();
    ASSERT_NE(control, nullptr);
    struct Case {
        float yaw;
        int donuts;
    };
    // The count is -yaw / 360 rounded down, not towards zero: a yaw of 90 gives -0.25 and so -1,
    // -359 is still 0, and -1800 gives 5. The yaw must therefore add up over many turns and not be
    // wrapped at 360.
    for (const Case& c :
         {Case{90, -1}, Case{1, -1}, Case{0, 0}, Case{-359, 0}, Case{-360, 1}, Case{-1800, 5}}) {
        control->yaw = c.yaw;
        EXPECT_EQ(game->Donuts(), c.donuts) << c.yaw;
    }
}

TEST_F(DonutsMinigameTest, TheTwoPointGameHeadsFromTheFirstPointToTheSecondAndShowsThem) {
    DonutsData data;
    data.type = DonutsType::TwoPoints;
    game->Initialize(CarRecord(), &data);
    // The points are indexed below, so a shorter list has to stop the test here.
    ASSERT_GE(game->drift2Points.size(), 2u);
    const engine::Vector3 a = game->drift2Points[0]->transform().localPosition;
    const engine::Vector3 b = game->drift2Points[1]->transform().localPosition;
    // x comes before z because the heading is measured from +z: a second point straight ahead
    // gives 0 degrees, one straight towards +x gives 90. The factor turns radians into degrees.
    EXPECT_NEAR(game->GetAngleOffset(), std::atan2(b.x - a.x, b.z - a.z) * 57.2957795f, 1e-3);
    for (const auto& point : game->drift2Points) EXPECT_TRUE(point->activeSelf());
    EXPECT_FLOAT_EQ(game->GetTimeForCurve(), game->curvesConfig.startCurveTime);
    // The centre sits where the figure's curve puts it between the points.
    const float share = game->GetEpicenterMove();
    const engine::Vector3 centre = game->epicenter->transform().localPosition;
    // A share of 0 puts the centre on the first point and a share of 1 on the second, with a
    // straight line between them.
    EXPECT_NEAR(centre.z, a.z + (b.z - a.z) * share, 1e-4);
}

TEST_F(DonutsMinigameTest, EachCompletedFigureInGoCountsOnce) {
    TwoPointsWithoutCar();
    // At the lowest rate a figure takes 12.5 s; from 0.75 the first one ends after 3.125 s.
    Frames(93, 1.0f / 30);
    // 93 frames are 3.1 s, and 0.75 + 3.1 * 0.08 = 0.998, just short of the end of the figure.
    EXPECT_EQ(game->Donuts(), 0);
    Frames(2, 1.0f / 30);  // the wrap is seen on the frame after the curve reaches 1
    EXPECT_EQ(game->Donuts(), 1);
    // A whole figure of 12.5 s is 375 frames at this rate; the two extra ones leave room for the
    // wrap to be seen.
    Frames(377, 1.0f / 30);
    EXPECT_EQ(game->Donuts(), 2);
}

TEST_F(DonutsMinigameTest, FiguresAreNotCountedWhenTheConfigurationSaysSo) {
    TwoPointsWithoutCar(false);
    // 900 frames are 30 s, in which the curve comes round three times, after about 3.1, 15.6 and
    // 28.1 s, so counting would have shown.
    Frames(900, 1.0f / 30);
    EXPECT_EQ(game->Donuts(), 0);
    EXPECT_EQ(game->Phase(), RacePhase::Go);
}

TEST_F(DonutsMinigameTest, TheFigureStandsStillWhileTheGameClockIsPaused) {
    TwoPointsWithoutCar();
    const float before = game->GetTimeForCurve();
    game->Pause();
    // Frames keep running during the pause, so the figure has to stand still because of the clock
    // and not for want of updates.
    Frames(30, 1.0f / 30);
    EXPECT_FLOAT_EQ(game->GetTimeForCurve(), before);
    game->Unpause();
    Frames(30, 1.0f / 30);
    EXPECT_GT(game->GetTimeForCurve(), before);
}

TEST_F(DonutsMinigameTest, AOnePointGameNeverRunsTheFigure) {
    // With no record the game is a one-point game, in which turns are read from the car's yaw and
    // the curve has no part.
    game->Initialize(nullptr, nullptr);
    game->SetPhase(RacePhase::Go);
    const float before = game->GetTimeForCurve();
    Frames(60, 1.0f / 30);
    EXPECT_FLOAT_EQ(game->GetTimeForCurve(), before);
}

TEST_F(DonutsMinigameTest, ResetGameReturnsToInitWithoutACar) {
    game->Initialize(CarRecord(), nullptr);
    // The handle outlives the car and tests false once the object is gone, which a plain pointer
    // could not show.
    engine::Handle<engine::GameObject> built = game->car->gameObject()->GetHandle();
    game->ResetGame();
    // The car is checked after one more frame, so the reset need not destroy it at once.
    Frames(1);
    EXPECT_EQ(game->Phase(), RacePhase::Init);
    EXPECT_EQ(game->car, nullptr);
    EXPECT_FALSE(built);
}

TEST_F(DonutsMinigameTest, TheTwoPointFigureIsPlayableFromItsStartToItsFirstCountedDonut) {
    DonutsData data;
    data.type = DonutsType::TwoPoints;
    game->Initialize(CarRecord(), &data);
    game->dontFailed = true;
    game->SetPhase(RacePhase::StartAnimation);
    // The start animation ends when the curve comes round, which sets Go.
    for (int i = 0; i < 30 * 10 && game->Phase() == RacePhase::StartAnimation; ++i)
        Frames(1, 1.0f / 30);
    // Both loops have a frame limit, 10 s and 20 s, so a figure that never comes round fails a
    // check instead of hanging the test.
    EXPECT_EQ(game->Phase(), RacePhase::Go);
    // The curve coming round at the end of the start animation is not a donut; counting begins
    // with the figures completed in Go.
    EXPECT_EQ(game->Donuts(), 0);
    // 20 s is more than the 12.5 s that the slowest figure takes.
    for (int i = 0; i < 30 * 20 && game->Donuts() == 0; ++i) Frames(1, 1.0f / 30);
    EXPECT_EQ(game->Donuts(), 1);
}

// --- the authored place
// ----------------------------------------------------------------------------

TEST_F(DonutsMinigameTest, TheBuiltInPlaceReadsWithoutAnErrorAndHoldsAFigure) {
    auto asset = engine().resources().Load<engine::TextAsset>(DonutsSceneData::kResourcePath);
    ASSERT_NE(asset, nullptr);
    std::vector<std::string> errors;
    const std::string& text = asset->text;
    const DonutsSceneData data = DonutsSceneData::Read(text, errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(data.drift2Points.size(), 2u);
    EXPECT_FLOAT_EQ(data.curvesConfig.speedCoeff, 480);
    EXPECT_FLOAT_EQ(data.curvesConfig.startCurveTime, 0.75f);
    // One figure ends where it began, so the count's wrap does not jump the car.
    const auto& c = data.curvesConfig;
    // The remainder by 360 is compared because yaws that differ by whole turns are the same
    // heading: ends of 0 and -360 match.
    EXPECT_NEAR(std::fmod(c.carMoveCurve.Evaluate(0) - c.carMoveCurve.Evaluate(1), 360.0f), 0,
                1e-3);
}

TEST(DonutsSceneData, ValuesThatDoNotReadKeepTheirDefaultAndAreNamed) {
    struct Case {
        const char* text;
        const char* named;
    };
    // Each text has one fault, and the expected name is its path down to the list index. Among
    // them are a start time of 1, which is already the end of the figure, keys that go back in
    // time, a number too large for a position, and a number where a boolean belongs.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"curvesConfig": {"speedCoeff": 0}})", "curvesConfig.speedCoeff"},
        {R"({"curvesConfig": {"startCurveTime": 1}})", "curvesConfig.startCurveTime"},
        {R"({"curvesConfig": {"carMoveCurve": {"keys": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]}}})",
         "carMoveCurve.keys[1].time"},
        {R"({"drift2Points": [1]})", "drift2Points[0]"},
        {R"({"cameraPosition": {"x": 1e30}})", "cameraPosition.x"},
        {R"({"dontFailed": 1})", "dontFailed"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const DonutsSceneData data = DonutsSceneData::Read(c.text, errors);
        // Exactly one error is expected, so a fault must not set off complaints about other
        // values. The assertion also protects front() below.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors.front().find(c.named), std::string::npos) << errors.front();
        // The defaults are checked after every case, so one bad value must not disturb the others,
        // even when the text is no object at all.
        EXPECT_FLOAT_EQ(data.curvesConfig.speedCoeff, 480) << c.text;
        EXPECT_FLOAT_EQ(data.curvesConfig.startCurveTime, 0.75f) << c.text;
        EXPECT_FALSE(data.dontFailed) << c.text;
    }
}

}  // namespace
