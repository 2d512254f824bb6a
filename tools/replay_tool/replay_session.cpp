/** @file replay_session.cpp Setting up the road, driving it and collecting the actions. */
#include "replay_session.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "car/drive/automatic_driver_module.h"
#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_replay_recorder.h"
#include "car/track/trajectory_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/time.h"
#include "race/race_data.h"
#include "state/global_data.h"

namespace replay_tool {

namespace {
// Builds a track, a car driven by the automatic driver and six standing cars inside the running
// engine, ticks the engine in fixed frames and returns what the recorder gathered. RunSeed and
// StartLane turn a run's names into its inputs. Record seeds the engine's one random source before
// anything draws from it, so the order of the draws is part of the result. The frame length and
// the time limit are constants, so the wall clock plays no part in the loop.
constexpr float kStartTime = 0.02f, kEndProgress = 0.97f;
constexpr float kFrame = 1.0f / 30, kMostSeconds = 240;
constexpr int kStandingCars = 6;

// Takes each byte as unsigned, so text beyond ASCII mixes alike whether char is signed or not; the
// 64-bit product wraps. The closing 0xff marks the end of the text, which keeps "ab" then "c"
// apart from "a" then "bc".
std::uint64_t Mix(std::uint64_t hash, const std::string& text) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return (hash ^ 0xff) * 1099511628211ull;
}
}  // namespace

std::uint64_t RunSeed(std::uint64_t seed, const std::string& scene, const std::string& road, const std::string& name) {
    return Mix(Mix(Mix(1469598103934665603ull ^ seed, scene), road), name);
}

int StartLane(const std::string& name) {
    constexpr std::string_view prefix = "lane_";
    if (name.rfind(prefix, 0) != 0) return -1;
    int lane = 0;
    const char* begin = name.data() + prefix.size();
    const auto [end, ec] = std::from_chars(begin, name.data() + name.size(), lane);
    // "lane_3" gives 2, and so does "lane_3x", as parsing stops at the first non-digit. "lane_0",
    // "lane_x" and a number too large for int give -1.
    return ec == std::errc() && end != begin && lane >= 1 ? lane - 1 : -1;
}

std::vector<RaceActionData> Record(const Run& run) {
    auto& engine = engine::Engine::Current();
    const auto& cars = GlobalData::Configurations->Cars;
    if (cars.empty()) throw std::runtime_error("the configuration has no cars");
    engine::Random::Seed(run.seed);
    engine::Time::SetFixedDeltaTime(0.02f);

    RaceData race;
    race.Track = std::make_shared<TrackData>();
    race.Track->Scene = run.scene;
    race.Track->Road = run.road;
    auto& lines = engine.CreateObject("Track").AddComponent<Trajectories::TrajectoryController>();
    lines.Init(*race.Track);
    lines.LoadTrajectories();
    const auto central = lines.CentralTrajectory();
    std::vector<std::shared_ptr<const Trajectories::Trajectory>> lanes(lines.LaneTrajectories().begin(),
                                                                       lines.LaneTrajectories().end());
    // An empty list must stop here: below, it would leave no range to draw from and clamp the lane
    // to -1.
    if (!central || lanes.empty()) throw std::runtime_error(run.scene + "/" + run.road + ": the track has no lanes");
    const int laneCount = static_cast<int>(lanes.size());

    auto record = ConfigurationsExtensions::ToCarData(cars.front());
    record->Id = "replay";
    PlayerCar player(*record);
    player.Compile();
    PlayerCarControl& control = *player.playerControl();
    int lane = StartLane(run.name);
    // This draw happens only for names without a lane, so it also shifts the values the standing
    // cars get.
    if (lane < 0) lane = engine::Random::Range(0, laneCount);
    // A lane beyond the road falls back to the last one: "lane_9" on four lanes gives index 3.
    control.SetTrack(central, lanes, std::min(lane, laneCount - 1));
    control.startTime = kStartTime;
    control.ResetPositionAndRotation(kStartTime);

    // Cars standing in the lanes ahead make the driver change lanes.
    std::vector<std::unique_ptr<BotCar>> standing;
    for (int i = 0; i < kStandingCars; ++i) {
        auto bot = std::make_unique<BotCar>(*record, true);
        bot->Compile();
        BotCarControl& b = *bot->botControl();
        const int at = engine::Random::Range(0, laneCount);
        b.SetTrack(central, lanes, at);
        const float t = engine::Random::Range(0.1f, 0.9f);
        b.ResetPositionAndRotation(t);
        // The vector keeps the cars alive until the function returns, hence through every tick.
        standing.push_back(std::move(bot));
    }

    // The recorder has to exist before StartRace, so that it is there from the first tick.
    auto& recorder = engine.CreateObject("Recorder").AddComponent<RaceReplayRecorder>();
    player.input()->UseModule(std::make_unique<AutomaticDriverModule>());
    player.input()->SetActive(true);
    control.StartRace();
    // The time limit ends a run whose car never gets to 0.97, after about 7200 ticks; its actions
    // are returned like those of a finished run.
    for (float t = 0; t < kMostSeconds && control.trackProgressTime < kEndProgress; t += kFrame) engine.Tick(kFrame);

    // The actions are taken into a vector of their own before the object that holds the recorder
    // is destroyed.
    std::vector<RaceActionData> actions = recorder.actions();
    engine.DestroyImmediate(recorder.gameObject());
    engine.DestroyImmediate(lines.gameObject());
    return actions;
}

}  // namespace replay_tool
