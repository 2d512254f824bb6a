/** @file brake_race_controller_test.cpp The brake race: its phase, clock, judging and rebuilds. */
#include "race/kinds/brake_race_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "../../car/look/car_look_fixture.h"
#include "car/drive/brake_race_car.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/event_manager.h"
#include "core/service_locator.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "race/kinds/brake_race_track.h"
#include "race/kinds/brake_races_data.h"

namespace {

/// Every "RacePhaseChanged" heard: the phase and the event object it came on.
struct PhaseLog {
    // Handler() makes a new binding on each call, so the destructor's removal relies on two
    // bindings of the same object and method comparing equal. The binding holds this, so the log
    // must stay at one address while it listens.
    PhaseLog() { EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Handler()); }
    ~PhaseLog() { EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED, Handler()); }
    void On(Events::Event& e) {
        phases.push_back(static_cast<RacePhaseChangedEvent&>(e).Phase);
        // The pointer is kept for comparing addresses and is not dereferenced later, because the
        // event is not owned here.
        objects.push_back(&e);
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &PhaseLog::On); }
    std::vector<RacePhase> phases;
    std::vector<const Events::Event*> objects;
};

class BrakeRaceControllerTest : public car_look_testing::CarLookTest {
protected:
    // The templates must be registered before a test calls Initialize, which looks a track up by
    // its path. Leaving one path in trackTemplates pins the race to the straight track that the
    // distances in these tests assume.
    BrakeRaceControllerTest() {
        engine::Time::SetFixedDeltaTime(kStep);
        BrakeRaceTracks::RegisterTemplates(engine());
        race = &engine().CreateObject("BrakeMinigame").AddComponent<BrakeRaceController>();
        // The straight track: the parameter is the distance / 200; the zone spans 21..35 m and
        // the volume past it 41..45 m.
        race->trackTemplates = {BrakeRaceTracks::TemplatePaths().front()};
    }
    // The time scale is global, and the pause test leaves it at 0, which would freeze the clock
    // for the tests that follow.
    ~BrakeRaceControllerTest() override { engine::Time::SetTimeScale(1); }

    static constexpr float kStep = 0.02f;
    // Each frame lasts exactly one fixed step of 0.02 s, so 50 steps are one second.
    void Steps(int n) { Frames(n, kStep); }
    // PlayerControl() is null after Restart and after a failed Initialize, so this may be used
    // only once an Initialize has succeeded.
    BrakeRaceCarControl& Car() { return *race->PlayerControl(); }
    /// A race of 3 s just set to `Go`, its car at `metres` along the road at that speed (m/s).
    void GoWithCarAt(float metres, float speed) {
        // A failed ASSERT_TRUE returns from this helper only; the calling test would carry on.
        ASSERT_TRUE(race->Initialize(3, Record("hatch_gt")));
        Car().SetPositionAndRotation(metres / 200);
        Steps(1);  // the zones see the car
        // The speed is set after the step above, so the car does not roll away from its mark
        // before Go.
        Car().speed = speed;
        race->SetRacePhase(RacePhase::Go);
    }

    BrakeRaceController* race = nullptr;
};

// Three writes give two events, since the repeated StartAnimation is silent. The event object is
// shared between sends, so a listener must read the phase at once and not keep the object for
// later.
TEST_F(BrakeRaceControllerTest, APhaseIsSentOncePerChangeOnOneEventObject) {
    PhaseLog log;
    race->SetRacePhase(RacePhase::StartAnimation);
    race->SetRacePhase(RacePhase::StartAnimation);
    race->SetRacePhase(RacePhase::Ready);
    ASSERT_EQ(log.phases, (std::vector<RacePhase>{RacePhase::StartAnimation, RacePhase::Ready}));
    EXPECT_EQ(log.objects[0], log.objects[1]);
}

TEST_F(BrakeRaceControllerTest, ItIsTheRaceTheCarAsksAndTheResultSourceWhileEnabled) {
    EXPECT_EQ(IBrakeRace::Current(), race);
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), race);
    // Disabling the object has to clear both lookups, otherwise the car and the result screen
    // would go on finding a race that no longer runs.
    race->gameObject().SetActive(false);
    EXPECT_EQ(IBrakeRace::Current(), nullptr);
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), nullptr);
}

TEST_F(BrakeRaceControllerTest, TheTimeLimitCountsFromGoAndStandsWhileTheGameIsPaused) {
    ASSERT_TRUE(race->Initialize(3, Record("hatch_gt")));
    Steps(50);
    EXPECT_FLOAT_EQ(race->Timer(), 3 - race->elapsedTime) << "before Go the start is 0";
    race->SetRacePhase(RacePhase::Go);
    // Go takes the present elapsed time as the start, so the full 3 s are available however long
    // the wait before it was.
    EXPECT_FLOAT_EQ(race->Timer(), 3);
    // 25 steps of 0.02 s use up 0.5 s, leaving 2.5 s.
    Steps(25);
    EXPECT_NEAR(race->Timer(), 2.5f, 1e-3f);

    // This leaves 0.01 s, less than one 0.02 s step, so a single unpaused step would be enough to
    // end the race.
    race->elapsedTime = race->startTime + 2.99f;
    engine::Time::SetTimeScale(0);
    const float frozen = race->elapsedTime;
    Steps(30);
    EXPECT_FLOAT_EQ(race->elapsedTime, frozen);
    EXPECT_EQ(race->GetRacePhase(), RacePhase::Go) << "the time-out cannot fire while paused";
}

TEST_F(BrakeRaceControllerTest, HowARaceEndsDecidesItsResult) {
    // A standstill in the zone with a hundredth of a second left wins.
    GoWithCarAt(28, 0);
    ASSERT_TRUE(Car().IsInFinishZone());
    // The next step passes the 0.01 s left, so the standstill and the end of the time fall
    // together, and the standstill must decide.
    race->elapsedTime = race->startTime + 3 - 0.01f;
    Steps(1);
    EXPECT_EQ(race->GetRacePhase(), RacePhase::FinishStarted);
    EXPECT_TRUE(race->CheckRaceResult());
    // 200 steps are 4 s, more than the whole limit of 3 s. A result worked out afresh from the
    // clock would have turned into a loss by now.
    Steps(200);
    EXPECT_TRUE(race->CheckRaceResult()) << "the clock runs on; the win stays";
}

TEST_F(BrakeRaceControllerTest, TimeUpInsideTheZoneLoses) {
    GoWithCarAt(28, 0.5f);  // still rolling inside
    race->elapsedTime = race->startTime + 3 - 0.01f;
    // Two steps are 0.04 s, enough to use up the last 0.01 s, while at 0.5 m/s the car moves only
    // about 0.02 m and stays inside the zone.
    Steps(2);
    EXPECT_EQ(race->GetRacePhase(), RacePhase::FinishStarted);
    EXPECT_TRUE(Car().IsInFinishZone());
    EXPECT_TRUE(Car().isFinished);
    EXPECT_FALSE(race->CheckRaceResult());
}

TEST_F(BrakeRaceControllerTest, ACarPastTheZoneLosesEvenIfItStopsInsideLater) {
    // The car starts in the gap between the zone's end at 35 m and the volume at 41 m. At 3 m/s
    // the 3 m take about 1 s, and the 100 steps last 2 s of the 3 s limit, so the volume ends the
    // race and not the clock.
    GoWithCarAt(38, 3);
    Steps(100);
    EXPECT_EQ(race->GetRacePhase(), RacePhase::FinishStarted);
    EXPECT_FALSE(race->CheckRaceResult());
    // 0.14 of 200 m is 28 m, back in the middle of the zone; the steps after it let the zones
    // notice the move.
    Car().SetPositionAndRotation(0.14f);
    Steps(5);
    ASSERT_TRUE(Car().IsInFinishZone());
    EXPECT_FALSE(race->CheckRaceResult()) << "the result was fixed at the finish";
}

TEST_F(BrakeRaceControllerTest, AnAbortInsideTheZoneWithTimeLeftLoses) {
    GoWithCarAt(28, 0.5f);
    Steps(1);
    // With the car still rolling and over a second left, neither a standstill nor the time-out can
    // have ended the race, so the finish below comes from Cancel.
    ASSERT_GT(race->Timer(), 1);
    race->Cancel();
    EXPECT_EQ(race->GetRacePhase(), RacePhase::FinishStarted);
    EXPECT_TRUE(Car().isFinished);
    EXPECT_FALSE(race->CheckRaceResult());
}

TEST_F(BrakeRaceControllerTest, RestartThenInitializeBuildsAFreshTrackAndCarWithoutTellingOfInit) {
    ASSERT_TRUE(race->Initialize(3, Record("hatch_gt")));
    race->SetRacePhase(RacePhase::StartAnimation);
    // Handles are kept instead of pointers because a handle tests false once its object is
    // destroyed, while a pointer would dangle.
    const auto oldTrack = race->CurrentTrack()->GetHandle();
    const auto oldCar = Car().GetHandle();
    PhaseLog log;
    race->Restart();
    EXPECT_EQ(race->GetRacePhase(), RacePhase::Init);
    // The phase did change from StartAnimation to Init, yet no event went out, so listeners cannot
    // count on hearing of a restart.
    EXPECT_TRUE(log.phases.empty());
    EXPECT_EQ(race->PlayerControl(), nullptr);
    ASSERT_TRUE(race->Initialize(3, Record("hatch_gt")));
    Steps(1);
    EXPECT_FALSE(oldTrack);
    EXPECT_FALSE(oldCar);
    ASSERT_NE(race->CurrentTrack(), nullptr);
    ASSERT_NE(race->PlayerControl(), nullptr);
    EXPECT_NEAR(Car().trajectoryTime, 0.05f, 1e-4f) << "on the track's start";
    EXPECT_EQ(race->GetRacePhase(), RacePhase::Init);
    EXPECT_TRUE(log.phases.empty());
}

// Three failures are tried: no path to choose from, a path with no template, and a template that
// builds an object without a track. None may leave a car or track behind.
TEST_F(BrakeRaceControllerTest, ATrackThatCannotBeBuiltGivesNoRace) {
    race->trackTemplates.clear();
    EXPECT_FALSE(race->Initialize(3, Record("hatch_gt")));
    race->trackTemplates = {"Prefabs/BrakeTracks/nowhere"};
    EXPECT_FALSE(race->Initialize(3, Record("hatch_gt")));
    engine().resources().RegisterTemplate("Prefabs/BrakeTracks/bare", [](engine::GameObject&) {});
    race->trackTemplates = {"Prefabs/BrakeTracks/bare"};
    EXPECT_FALSE(race->Initialize(3, Record("hatch_gt")));
    EXPECT_EQ(race->PlayerControl(), nullptr);
    EXPECT_EQ(race->CurrentTrack(), nullptr);
    EXPECT_FALSE(Warnings().empty());
}

TEST(BrakeRacesData, ATimeLimitThatIsNotPositiveAndFiniteBecomesThreeSeconds) {
    struct Case {
        float toWin, checked;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a check for
    // "zero or less" alone would let it through.
    for (const Case& c : {Case{4.5f, 4.5f}, Case{0, 3}, Case{-1, 3}, Case{std::numeric_limits<float>::infinity(), 3},
                          Case{std::numeric_limits<float>::quiet_NaN(), 3}}) {
        BrakeRacesData data;
        data.id = 12;
        data.toWin = c.toWin;
        data.isChallenge = true;
        const BrakeRacesData checked = data.Checked();
        EXPECT_FLOAT_EQ(checked.toWin, c.checked) << c.toWin;
        EXPECT_EQ(checked.id, 12);
        EXPECT_TRUE(checked.isChallenge);
    }
    EXPECT_EQ(BrakeRacesData{}, (BrakeRacesData{1, 3, false}));
}

}  // namespace
