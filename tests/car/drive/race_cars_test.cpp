/** @file race_cars_test.cpp The player's car and the bots on a built-in track: along, across and again. */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_action_record_event.h"
#include "car/drive/race_track_fixture.h"
#include "car/track/trajectory_controller.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/time.h"
#include "race/race_data.h"

using Trajectories::Trajectory;
using Trajectories::TrajectoryController;

namespace {

using Lines = std::vector<std::shared_ptr<const Trajectory>>;

// Places cars by lane time and starts them with StartRace directly, without a Go event, so each
// car in a test can be started or left standing by itself.
class RaceCarsTest : public car_drive_testing::RaceTrackTest {
protected:
    DataModel::CarData CarRecord(const std::string& id) const {
        auto car = Record(GlobalData::Configurations->Cars.front().id);
        car.Id = id;
        return car;
    }

    // Accepts any control with a track and a start time, so the player's and the bots' controls
    // share it.
    template <typename C>
    void Place(C& control, int lane, float time) {
        control.SetTrack(central, lanes, lane);
        control.startTime = time;
        control.ResetPositionAndRotation(time);
    }

    /// How far the car is from where its lane time and offset say it is.
    static float OffLane(const CarControl& c) {
        const auto onLine = c.trajectory->GetPointAtTime(c.trajectoryTime);
        // The distance to the lane point should equal the size of the offset. A car 1.5 m to
        // either side with an offset of -1.5 gives 0, so this finds a wrong distance but not a
        // wrong side.
        return std::fabs(engine::Vector3::Distance(c.gameObject().transform().localPosition, onLine) -
                         std::fabs(c.currentTrajectoryOffset));
    }
};

TEST_F(RaceCarsTest, CompiledKindsCarryTheirControlAndInput) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    ASSERT_NE(player.playerControl(), nullptr);
    // The general and the player's own pointer lead to the same component, the one attached to the
    // car's object.
    EXPECT_EQ(player.controlComp, player.playerControl());
    EXPECT_EQ(player.gameObject()->GetComponent<PlayerCarControl>(), player.playerControl());
    ASSERT_NE(player.input(), nullptr);
    EXPECT_EQ(player.playerControl()->input, player.input());
    EXPECT_TRUE(player.input()->recordActions);
    EXPECT_GT(player.controlComp->carParams().speedMax, 0);
    EXPECT_NE(player.controlComp->GetCarModifier<NitroCarModifier>(), nullptr);

    BotCar automatic(CarRecord("bot-a"), true);
    automatic.Compile();
    ASSERT_NE(automatic.botControl(), nullptr);
    // An automatic bot has no recorded input; a replayed one has, and it is wired to its control
    // just like the player's.
    EXPECT_EQ(automatic.input(), nullptr);
    BotCar replayed(CarRecord("bot-r"), false);
    replayed.Compile();
    ASSERT_NE(replayed.input(), nullptr);
    EXPECT_EQ(replayed.botControl()->input, replayed.input());
}

TEST_F(RaceCarsTest, PlacedOnTheirLaneAndDrivenAlongIt) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    auto& p = *player.playerControl();
    auto& b = *bot.botControl();
    Place(p, 1, 0.02f);
    Place(b, 2, 0.02f);
    b.startDelay = 1;

    EXPECT_EQ(p.trajectory, lanes[1]);
    EXPECT_LT(OffLane(p), 1e-3f);
    // Progress is kept apart from the lane time and may differ a little from it, hence the loose
    // tolerance.
    EXPECT_NEAR(p.trackProgressTime, 0.02f, 0.01f);
    // The car heads along its lane.
    const auto forward = p.gameObject().transform().localRotation * engine::Vector3{0, 0, 1};
    // A dot product above 0.95 keeps the heading within about 18 degrees of the lane.
    EXPECT_GT(engine::Vector3::Dot(forward, lanes[1]->GetDirectionByIndex(lanes[1]->GetIndexAtTime(0.02f))), 0.95f);

    Frames(15);  // before the start nobody moves
    EXPECT_FLOAT_EQ(p.trajectoryTime, 0.02f);
    p.StartRace();
    b.StartRace();
    Frames(15);  // 0.5 s: the bot still waits out its delay
    EXPECT_GT(p.trajectoryTime, 0.02f);
    EXPECT_FLOAT_EQ(b.trajectoryTime, 0.02f);
    EXPECT_FALSE(b.isStarted);

    float lastProgress = p.trackProgressTime;
    // Checked once a second over six seconds: progress may not fall back, and both cars must stay
    // where their lane time and offset put them.
    for (int second = 0; second < 6; ++second) {
        Frames(30);
        EXPECT_GE(p.trackProgressTime, lastProgress);
        lastProgress = p.trackProgressTime;
        EXPECT_LT(OffLane(p), 1e-3f);
        EXPECT_LT(OffLane(b), 1e-3f);
    }
    EXPECT_TRUE(b.isStarted);
    EXPECT_GT(b.trajectoryTime, 0.02f);
    EXPECT_GT(p.trackProgressTime, b.trackProgressTime) << "the bot started a second later";
    // What the car drove is what its lane says it drove.
    EXPECT_NEAR((p.trajectoryTime - 0.02f) * lanes[1]->Distance, p.metersDriven, 0.01f * p.metersDriven + 0.5f);
    EXPECT_EQ(p.trajectory, lanes[1]) << "nobody steered";
}

TEST_F(RaceCarsTest, PlayerSteersOntoTheNeighbourLaneAndHeldAtTheBorder) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    Place(p, 1, 0.02f);
    player.input()->SetActive(true);
    p.StartRace();
    Frames(30);

    // Held for 150 frames, five seconds, which is long enough to cross from lane 1 to the border.
    engine::Input::SetKey(engine::KeyCode::RightArrow, true);
    float worstJump = 0;
    engine::Vector3 last = p.gameObject().transform().localPosition;
    for (int f = 0; f < 150; ++f) {
        Frames(1);
        const auto now = p.gameObject().transform().localPosition;
        // A lane change swaps the line and the offset together. If they did not match, the car
        // would leap sideways by about a lane within one frame, and this would catch it.
        worstJump = std::max(worstJump, engine::Vector3::Distance(now, last));
        last = now;
    }
    EXPECT_EQ(p.laneIndex, 3) << "held at the right border";
    EXPECT_EQ(p.trajectory, lanes[3]);
    EXPECT_LE(p.currentTrajectoryOffset, 0.01f) << "never beyond the outer lane";
    // At 30 m/s a frame covers 1 m, and the limit is 1.8 m. That leaves room for the sideways
    // movement.
    EXPECT_LT(worstJump, p.speed * 0.04f + 0.6f) << "changing lines keeps the car where it is";

    engine::Input::SetKey(engine::KeyCode::RightArrow, false);
    engine::Input::SetKey(engine::KeyCode::LeftArrow, true);
    int frames = 0;
    // Stops at the first change of lane so the key can be released there. Held longer, it would
    // carry the car on to further lanes.
    while (p.laneIndex == 3 && frames < 120) {
        Frames(1);
        ++frames;
    }
    engine::Input::SetKey(engine::KeyCode::LeftArrow, false);
    Frames(90);
    EXPECT_EQ(p.laneIndex, 2);
    EXPECT_NEAR(p.currentTrajectoryOffset, 0, 1e-3f) << "settled on the lane's centre";
}

TEST_F(RaceCarsTest, BotGoesRoundASlowerCarAheadLeftFirst) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    auto& p = *player.playerControl();
    auto& b = *bot.botControl();
    Place(b, 2, 0.02f);
    // The metres become lane time through the lane's length. StartRace is not called for this car,
    // so it stays as an obstacle.
    Place(p, 2, 0.02f + 20 / lanes[2]->Distance);  // standing in the bot's lane 20 m ahead
    b.StartRace();
    Frames(90);
    EXPECT_EQ(b.laneIndex, 1) << "the left lane was free";
    EXPECT_GT(b.trackProgressTime, p.trackProgressTime) << "and the bot is past";
}

TEST_F(RaceCarsTest, MissingLaneStandsAndLogsOnce) {
    testing_support::LogCapture log;
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    // A line with a single point has no direction and no length to drive along.
    auto shortLine = std::make_shared<Trajectory>();
    shortLine->pointList = {{0, 0, 0}};
    shortLine->Count = 1;
    // Two ways of having no usable lane: an empty set, and one whose only line is too short.
    for (const Lines& set : {Lines{}, Lines{shortLine}}) {
        p.SetTrack(central, set, 0);
        // An arbitrary place that neither the reset nor the frames after it may change.
        p.gameObject().transform().localPosition = {1, 2, 3};
        p.ResetPositionAndRotation(0.1f);
        p.StartRace();
        Frames(30);
        EXPECT_EQ(p.gameObject().transform().localPosition, (engine::Vector3{1, 2, 3}));
    }
    int errors = 0;
    // Searching back from position 0 can match only at the beginning, so this counts messages with
    // that prefix.
    for (const auto& e : log.entries) errors += e.text.rfind("[CarControl]", 0) == 0;
    // Each set runs for 30 frames and still brings one message, so the error is tied to the
    // missing line and not to the frame.
    EXPECT_EQ(errors, 2) << "once per missing line";
}

/// Stops the cars after a number of physics steps, whatever the frame rate made of the time.
class StepLimit : public engine::Component {
public:
    // The cars stop at step limit + 1. Counting steps and not seconds makes runs with different
    // frame lengths end after the same amount of physics.
    int limit = 0, steps = 0;
    // Filled once the cars exist. The pointers are not owned, so this component has to go before
    // the cars do.
    std::vector<CarControl*> cars;

protected:
    void FixedUpdate() override {
        if (++steps > limit)
            for (CarControl* c : cars) c->isCalcPhysics = false;
    }
};

/// Four cars: the player steered by a replay, an automatic bot with a seeded delay, a replayed
/// bot, and one standing in the way. The hash of their end state.
class RaceReplay : public RaceCarsTest {
protected:
    // With `record` the player is driven by keys and the actions sent out are handed back through
    // it. Without it the player follows `play`. Everything else is built the same way in both
    // kinds of run, so equal hashes mean equal drives.
    std::uint64_t Run(float frameSeconds, std::vector<RaceActionData>* record, const std::vector<RaceActionData>& play) {
        // Seeded before anything draws a number, so the bot's delay below is the same in every
        // run.
        engine::Random::Seed(77);
        auto& limit = engine().CreateObject("limit").AddComponent<StepLimit>();  // steps before the cars
        limit.limit = 1000;
        PlayerCar player(CarRecord("player"));
        player.Compile();
        BotCar automatic(CarRecord("bot-a"), true), replayed(CarRecord("bot-r"), false), standing(CarRecord("bot-s"), true);
        for (BotCar* b : {&automatic, &replayed, &standing}) b->Compile();
        Place(*player.controlComp, 0, 0.02f);
        Place(*automatic.controlComp, 2, 0.02f);
        Place(*replayed.controlComp, 3, 0.03f);
        // Stands in the automatic bot's lane and is left out of the start below, but it is part of
        // the hash.
        Place(*standing.controlComp, 2, 0.05f);
        automatic.botControl()->startDelay = engine::Random::Range(0.0f, 1.0f);
        // The replayed bot's own replay: one lane to the left and back onto a straight line.
        replayed.input()->LoadReplayActions({{CarAction::SteerLeft, 0.06f}, {CarAction::SteerNone, 0.065f}, {CarAction::Nitro, 0.08f}});
        if (record) {
            player.input()->SetActive(true);
        } else {
            player.input()->LoadReplayActions(play);
        }
        std::vector<RaceActionData> seen;
        // The lambda refers to `seen`, so the listener is removed again before Run returns.
        auto listener = Events::EventHandler::Keyed(&seen, 0, [&](Events::Event& e) {
            seen.push_back(static_cast<RaceActionRecordEvent&>(e).Data);
        });
        EventManager::AddEventListener(RaceActionRecordEvent::ID, listener);
        for (Car* c : std::initializer_list<Car*>{&player, &automatic, &replayed}) c->controlComp->StartRace();
        for (Car* c : std::initializer_list<Car*>{&player, &automatic, &replayed, &standing})
            limit.cars.push_back(c->controlComp);

        // Twenty seconds and ten spare frames, so the step limit is surely passed whatever the
        // frame length; that is checked at the end.
        const int frames = static_cast<int>(20 / frameSeconds) + 10;
        for (int f = 0; f < frames; ++f) {
            if (record) {
                // The driver's hands, by the seconds of the run.
                const float t = static_cast<float>(f) * frameSeconds;
                // Right for one second, left for half a second, then right again for two, with a
                // short burst of nitro between the first two.
                engine::Input::SetKey(engine::KeyCode::RightArrow, (t > 2 && t < 3) || (t > 9 && t < 11));
                engine::Input::SetKey(engine::KeyCode::LeftArrow, t > 6 && t < 6.5f);
                engine::Input::SetKey(engine::KeyCode::Space, t > 4 && t < 4.1f);
            }
            // Ticks by the length asked for and not through Frames, so the same drive can be shown
            // at 60 frames a second.
            engine().Tick(frameSeconds);
        }
        EventManager::RemoveEventListener(RaceActionRecordEvent::ID, listener);
        if (record) *record = seen;

        std::uint64_t hash = 1469598103934665603ull;
        // Folds the values in one after another, so their order counts as well as their size.
        auto mix = [&](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
        for (Car* c : std::initializer_list<Car*>{&player, &automatic, &replayed, &standing}) {
            const CarControl& k = *c->controlComp;
            // The exact bits of the floats go in. There is no tolerance: a difference in the last
            // bit of one value changes the result.
            for (float v : {k.trajectoryTime, k.trackProgressTime, k.currentTrajectoryOffset, k.speed})
                mix(std::bit_cast<std::uint32_t>(v));
            mix(static_cast<std::uint64_t>(k.laneIndex));
            mix(static_cast<std::uint64_t>(k.currentGearIndex));
        }
        EXPECT_GT(limit.steps, limit.limit);
        // It still points at this run's cars, which end with the function. The next run in the
        // same test makes a limit of its own.
        engine().Destroy(limit.gameObject());
        lanesOfPlayer = player.controlComp->laneIndex;
        return hash;
    }
    int lanesOfPlayer = -1;
};

TEST_F(RaceReplay, ARecordedRunReplaysIdenticallyAtAnyFrameRate) {
    std::vector<RaceActionData> recorded;
    const std::uint64_t driven = Run(1.0f / 30, &recorded, {});
    ASSERT_FALSE(recorded.empty());
    // The player starts on lane 0. Ending there could mean that the steering had no effect, and
    // the comparison below would prove little.
    EXPECT_NE(lanesOfPlayer, 0) << "the run must change lanes";
    EXPECT_EQ(Run(1.0f / 30, nullptr, recorded), driven) << "replayed";
    // Twice as many frames for the same number of physics steps, so a result that hung on the
    // frame length would differ here.
    EXPECT_EQ(Run(1.0f / 60, nullptr, recorded), driven) << "replayed at 60 frames a second";
}

}  // namespace
