/** @file race_run.cpp A generated crowd race run to its end, beside the same track scene stepped as long without a race. */
// Against an earlier commit: build this program at both, run the two in turn on one core
// (`taskset -c N`) five times each and compare the best `sim_s_per_real_s` of each as a ratio; a
// loaded machine moves single runs by half, the best of five far less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "app/generate_race_command.h"
#include "app/race_command.h"
#include "car/drive/race_action_data.h"
#include "core/resources_manager.h"
#include "engine/asset.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "race/race_controller.h"
#include "race/race_record.h"
#include "race/track/track_scenes.h"

// Under callgrind (`--instr-atstart=no`) only the race's own frames are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define NIGHTLANE_COUNT_FROM_HERE() CALLGRIND_START_INSTRUMENTATION
#define NIGHTLANE_COUNT_NO_MORE() CALLGRIND_STOP_INSTRUMENTATION
#else
#define NIGHTLANE_COUNT_FROM_HERE()
#define NIGHTLANE_COUNT_NO_MORE()
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 7;
constexpr float kFps = 60;
constexpr double kFrameBudgetMs = 1000.0 / 60;

/// An engine on the program's default resources; its data folder is a fresh scratch one, so the
/// generator's track rotation starts at the same place in every run. It is ended before the
/// benchmark returns, while the event bus and the service table its scenes leave are still there.
std::unique_ptr<engine::Engine> NewEngine() {
    engine::Log::SetSink(nullptr);
    engine::Paths paths = engine::Paths::Defaults();
    paths.persistentDataPath = std::filesystem::temp_directory_path() / "nightlane-bench-race-run";
    std::filesystem::remove_all(paths.persistentDataPath);
    return std::make_unique<engine::Engine>(paths);
}

/// The crowd race at `NORMAL`: traffic "opposite_in_lanes_12" on lanes 1-4, its nitro rows and
/// prizes, and two bots whose replays are recorded into the engine's resources (the built-in
/// resources hold none).
std::string CrowdRace(engine::Engine& engine) {
    {
        std::ostringstream out, err;
        if (GenerateRaceCommand::Run({"CrowdRaces", "NORMAL", std::nullopt, std::nullopt, kSeed}, out, err) != 0)
            throw std::runtime_error("no crowd race: " + err.str());
        auto race = RaceRecord::Read(out.str(), "bench.race");
        race->Track->TrafficSet = "opposite_in_lanes_12";
        for (const char* lane : {"lane_1", "lane_2", "lane_3", "lane_4"}) race->Track->TrafficLanesData[lane] = 1;
        if (race->NitroLaneItems.empty() || race->BonusPrizes.empty()) throw std::runtime_error("the race has no nitro rows or prizes");
        std::vector<RaceActionData> actions;
        for (int i = 1; i < 10; ++i) {
            actions.push_back({CarAction::Nitro, 0.1f * static_cast<float>(i)});
            actions.push_back({i % 2 ? CarAction::SteerLeft : CarAction::SteerRight, 0.1f * static_cast<float>(i) + 0.01f});
            actions.push_back({CarAction::SteerNone, 0.1f * static_cast<float>(i) + 0.02f});
        }
        int replays = 0;
        for (auto& bot : race->BotMembers) {
            if (replays == 2) break;
            if (bot->Replay.empty()) bot->Replay = "bench_" + std::to_string(replays);
            auto text = std::make_shared<engine::TextAsset>();
            text->text = RaceReplayFile::Write(actions);
            engine.resources().Register(
                ResourcesManager::ToPath(RaceController::kReplayPath, {race->Track->Scene, race->Track->Road, bot->Replay}), text);
            ++replays;
        }
        if (replays < 2) throw std::runtime_error("the race has fewer than two bots");
        return RaceRecord::Write(*race);
    }
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_CrowdRaceBesideItsScene(benchmark::State& state) {
    const auto engine = NewEngine();
    const std::string record = CrowdRace(*engine);
    std::vector<double> raceFrames, sceneFrames;
    std::vector<long> raceAllocations, sceneAllocations;
    double raceSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        raceFrames.clear();
        sceneFrames.clear();
        raceAllocations.clear();
        sceneAllocations.clear();
        std::istringstream in(record);
        std::ostringstream out, err;
        RaceCommand::Options options;
        options.file = "-";
        options.seed = kSeed;
        options.fps = kFps;
        Clock::time_point last = Clock::now();
        long allocations = 0;
        raceFrames.reserve(4096);
        raceAllocations.reserve(4096);
        options.onFrame = [&](RaceController&, long) {
            const auto now = Clock::now();
            raceFrames.push_back(Milliseconds(now - last));
            raceAllocations.push_back(bench::Allocations() - allocations);
            if (raceFrames.size() == 1) NIGHTLANE_COUNT_FROM_HERE();
            last = now;
            allocations = bench::Allocations();
        };
        last = Clock::now();
        if (RaceCommand::Run(options, in, out, err) != 0) {
            state.SkipWithError(("the race did not end: " + err.str()).c_str());
            return;
        }
        NIGHTLANE_COUNT_NO_MORE();
        // The first frame also carries the set-up's last steps; it is not a race frame.
        raceFrames.erase(raceFrames.begin());
        raceAllocations.erase(raceAllocations.begin());
        frames = static_cast<long>(raceFrames.size());
        raceSeconds = 0;
        for (double ms : raceFrames) raceSeconds += ms / 1000;

        // The same scene, as many frames, no race.
        auto parsed = RaceRecord::Read(record, "bench.race");
        engine->LoadScene(parsed->Track->Scene + "_" + TrackScenes::kTimesOfDay[static_cast<int>(parsed->Track->TimesOfDay)]);
        engine->RunFixed(1, 1 / kFps);
        sceneFrames.reserve(static_cast<std::size_t>(frames));
        sceneAllocations.reserve(static_cast<std::size_t>(frames));
        for (long i = 0; i < frames; ++i) {
            const long before = bench::Allocations();
            const auto start = Clock::now();
            engine->RunFixed(1, 1 / kFps);
            sceneFrames.push_back(Milliseconds(Clock::now() - start));
            sceneAllocations.push_back(bench::Allocations() - before);
        }
    }
    const auto share = [](double ms) { return 100 * std::max(0.0, ms) / kFrameBudgetMs; };
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["sim_s_per_real_s"] = static_cast<double>(frames) / kFps / raceSeconds;
    state.counters["race_frame_p50_ms"] = Percentile(raceFrames, 0.5);
    state.counters["scene_frame_p50_ms"] = Percentile(sceneFrames, 0.5);
    state.counters["logic_p50_pct_of_budget"] = share(Percentile(raceFrames, 0.5) - Percentile(sceneFrames, 0.5));
    state.counters["logic_p95_pct_of_budget"] = share(Percentile(raceFrames, 0.95) - Percentile(sceneFrames, 0.95));
    state.counters["logic_max_pct_of_budget"] = share(Percentile(raceFrames, 1) - Percentile(sceneFrames, 1));
    // The race's own frames allocate as the game does; the scene's frames are the engine's loop
    // and the physics step with the track's objects.
    const auto perFrame = [](const std::vector<long>& counts) {
        long total = 0;
        for (long n : counts) total += n;
        return counts.empty() ? 0.0 : static_cast<double>(total) / static_cast<double>(counts.size());
    };
    const auto toDoubles = [](const std::vector<long>& counts) { return std::vector<double>(counts.begin(), counts.end()); };
    state.counters["race_frame_allocs_mean"] = perFrame(raceAllocations);
    state.counters["race_frame_allocs_p50"] = Percentile(toDoubles(raceAllocations), 0.5);
    state.counters["scene_frame_allocs_mean"] = perFrame(sceneAllocations);
    // The scene's first second starts its objects; after it a frame is the steady loop alone.
    const auto settled = static_cast<std::ptrdiff_t>(std::min(sceneAllocations.size(), static_cast<std::size_t>(kFps)));
    state.counters["scene_steady_frame_allocs_mean"] =
        perFrame(std::vector<long>(sceneAllocations.begin() + settled, sceneAllocations.end()));
}
BENCHMARK(BM_CrowdRaceBesideItsScene)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
