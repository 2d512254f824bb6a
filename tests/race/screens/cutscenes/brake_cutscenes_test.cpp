/** @file brake_cutscenes_test.cpp The brake race's finish on a stand-in brake race. */
#include <gtest/gtest.h>

#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/event_manager.h"
#include "core/service_locator.h"
#include "engine/time.h"
#include "race/i_race_result_source.h"
#include "race/race_fixture.h"
#include "race/screens/cutscenes/cutscene_fixture.h"
#include "race/screens/cutscenes/cutscene_race_controller.h"

namespace {

/// The least brake race: it stores and announces its phase and answers whether the player won.
class BrakeRaceStandIn : public IBrakeRace, public IRaceResultSource {
public:
    // Registers the same object under both lookups, so the phase comes from IBrakeRace and the win
    // or loss from IRaceResultSource. The destructor undoes both, which keeps later tests from
    // reaching a dead race.
    BrakeRaceStandIn() {
        IBrakeRace::SetCurrent(this);
        ServiceLocator::Register<IRaceResultSource>(static_cast<IRaceResultSource*>(this));
    }
    ~BrakeRaceStandIn() override {
        IBrakeRace::SetCurrent(nullptr);
        ServiceLocator::Deregister<IRaceResultSource>();
    }
    float ElapsedTime() const override { return 0; }
    float StartTime() const override { return 0; }
    RacePhase Phase() const override { return phase; }
    void SetPhase(RacePhase next) override {
        if (next == phase) return;
        // The phase is stored before the dispatch, so a listener that asks Phase() reads the new
        // value, and one that sets a further phase from inside the event leaves that later phase
        // in place.
        phase = next;
        RacePhaseChangedEvent e;
        e.Phase = next;
        EventManager::DispatchEvent(e);
    }
    bool CheckRaceResult() override { return won; }
    RacePhase phase = RacePhase::Go;
    bool won = false;
};

class BrakeFinishTest : public race_test::RaceTest {
protected:
    static constexpr float kFrame = 0.02f;
    BrakeFinishTest() {
        engine::Time::SetFixedDeltaTime(kFrame);
        car = &engine().CreateObject("BrakeCar").AddComponent<BrakeRaceCarControl>();
        car->isCalcPhysics = false;
        engine().CreateObject("Cutscenes").AddComponent<CutsceneRaceController>();
        Frames(1, kFrame);
    }
    /// Seconds from the finish to the result phase and from there to `AfterFinish`.
    std::pair<float, float> Finish(float stopAfter) {
        // The log must exist before the finish is set, because a won race gives its result at the
        // same game time as FinishStarted.
        cutscene_test::PhaseLog phases;
        car->speed = 5;
        race.SetPhase(RacePhase::FinishStarted);
        for (float t = 0; t < 10 && !phases.Has(RacePhase::AfterFinish); t += kFrame) {
            // The car keeps speed 5 until stopAfter and stands from then on. With stopAfter 1 that
            // is about 50 frames of 0.02 s.
            if (t >= stopAfter) car->speed = 0;
            Frames(1, kFrame);
        }
        const auto* result = phases.Find(race.won ? RacePhase::FinishEndedWin : RacePhase::FinishEndedLose);
        const auto* after = phases.Find(RacePhase::AfterFinish);
        // A missing phase gives -1 for both times, which no expectation accepts, so the test fails
        // without reading through a null pointer.
        if (!result || !after) return {-1, -1};
        return {result->time - phases.entries.front().time, after->time - result->time};
    }
    // As a member, the race is registered before the constructor body adds the car and the
    // controller, and it goes before the RaceTest base does.
    BrakeRaceStandIn race;
    BrakeRaceCarControl* car = nullptr;
};

TEST_F(BrakeFinishTest, AWonBrakeRaceHoldsTheResultTwoSeconds) {
    race.won = true;
    // Stopping after 5 s lies beyond the two-second hold, so the car is still moving when
    // AfterFinish comes: a win does not wait for it to stand.
    const auto [toResult, toAfter] = Finish(5);
    EXPECT_NEAR(toResult, 0, 1e-4f);
    EXPECT_NEAR(toAfter, 2, kFrame + 1e-4f);
    EXPECT_FALSE(car->isCalcPhysics);
}

TEST_F(BrakeFinishTest, ALostBrakeRaceWaitsForTheCarToStandThenTwoSeconds) {
    // The race keeps won at false. The result comes about 1 s after the finish, when the car
    // stops, and AfterFinish about 3 s after it.
    const auto [toResult, toAfter] = Finish(1);
    EXPECT_NEAR(toResult, 1, 2 * kFrame);
    EXPECT_NEAR(toAfter, 2, kFrame + 1e-4f);
}

}  // namespace
