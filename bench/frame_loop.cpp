/** @file frame_loop.cpp The engine's frame: a scene that updates beside the same scene among many components with nothing to do, with and without one that draws. */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
constexpr int kUpdating = 100;
constexpr int kIdle = 10000;

class Spinner : public engine::Component {
public:
    float turned = 0;

protected:
    void Update() override { turned += engine::Time::DeltaTime(); }
};

/// Holds data only: it overrides no phase of the frame.
class Tag : public engine::Component {
public:
    int value = 0;
};

/// Draws one line a pass, as the frame-rate window does.
class Drawer : public engine::GuiComponent {
protected:
    void OnGUI() override { engine::Gui::Label({0, 0, 120, 20}, "60 FPS"); }
};

class Counter : public engine::Component, public engine::ContactListener {
public:
    int contacts = 0;
    void OnTriggerEnter(engine::BoxCollider&) override { ++contacts; }
    void OnTriggerExit(engine::BoxCollider&) override { --contacts; }
};

/// An engine of its own on a scratch folder, ended before the benchmark returns.
std::unique_ptr<engine::Engine> NewEngine() {
    engine::Log::SetSink(nullptr);
    engine::Paths paths = engine::Paths::Defaults();
    paths.persistentDataPath = std::filesystem::temp_directory_path() / "nightlane-bench-frame-loop";
    return std::make_unique<engine::Engine>(paths);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct FrameFigures {
    double microseconds = 0;
    double allocations = 0;
};

/// The median of batches of frames, each batch timed as a whole, after a few frames to settle.
FrameFigures Measure(engine::Engine& engine, int batches, int framesPerBatch) {
    engine.RunFixed(10, kFrame);
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(batches));
    const long allocationsBefore = bench::Allocations();
    for (int b = 0; b < batches; ++b) {
        const auto start = Clock::now();
        engine.RunFixed(framesPerBatch, kFrame);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / framesPerBatch);
    }
    // Counted before the median, whose copy of the samples is the benchmark's own allocation.
    const long allocations = bench::Allocations() - allocationsBefore;
    const double frames = static_cast<double>(batches) * framesPerBatch;
    return {Median(samples), static_cast<double>(allocations) / frames};
}

void BuildUpdating(engine::Engine& engine) {
    for (int i = 0; i < kUpdating; ++i) engine.CreateObject("spinner").AddComponent<Spinner>();
}

void BuildIdle(engine::Engine& engine) {
    for (int i = 0; i < kIdle; ++i) engine.CreateObject("tagged").AddComponent<Tag>().value = i;
}

// Idle components cost a frame nothing, neither in the update phases nor in the immediate-mode
// pass: `ratio` stays near 1, and one drawer among them costs only its own drawing.
void BM_UpdatingSceneBesideItAmongIdleComponents(benchmark::State& state) {
    FrameFigures plain, crowded, drawn;
    for (auto _ : state) {
        {
            auto engine = NewEngine();
            BuildUpdating(*engine);
            plain = Measure(*engine, 41, 200);
        }
        {
            auto engine = NewEngine();
            BuildUpdating(*engine);
            BuildIdle(*engine);
            crowded = Measure(*engine, 41, 200);
        }
        {
            auto engine = NewEngine();
            BuildUpdating(*engine);
            BuildIdle(*engine);
            engine->CreateObject("frame rate").AddComponent<Drawer>();
            drawn = Measure(*engine, 41, 200);
        }
    }
    state.counters["frame_us"] = plain.microseconds;
    state.counters["frame_us_with_idle"] = crowded.microseconds;
    state.counters["frame_us_with_idle_and_drawer"] = drawn.microseconds;
    state.counters["ratio"] = crowded.microseconds / plain.microseconds;
    state.counters["ratio_with_drawer"] = drawn.microseconds / plain.microseconds;
    state.counters["allocs_per_frame"] = std::max(plain.allocations, crowded.allocations);
}
BENCHMARK(BM_UpdatingSceneBesideItAmongIdleComponents)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Bodies driving past rows of static boxes and trigger gates, as cars pass a track's objects.
void BM_PhysicsFrame(benchmark::State& state) {
    FrameFigures figures;
    for (auto _ : state) {
        auto engine = NewEngine();
        engine::Time::SetFixedDeltaTime(kFrame);
        for (int i = 0; i < 600; ++i) {
            auto& object = engine->CreateObject("static");
            object.transform().localPosition = {static_cast<float>(i) * 4, 0, i % 2 ? 6.0f : -6.0f};
            auto& box = object.AddComponent<engine::BoxCollider>();
            box.size = {2, 2, 2};
            box.isTrigger = i % 3 == 0;
            object.AddComponent<Counter>();
        }
        for (int i = 0; i < 20; ++i) {
            auto& car = engine->CreateObject("car");
            car.transform().localPosition = {static_cast<float>(i) * 10, 0, static_cast<float>(i % 5) * 3 - 6};
            car.AddComponent<engine::BoxCollider>().size = {2, 1.5f, 4};
            car.AddComponent<engine::Rigidbody>().velocity = {30, 0, 0};
            car.AddComponent<Counter>();
        }
        figures = Measure(*engine, 21, 100);
    }
    state.counters["frame_us"] = figures.microseconds;
    state.counters["allocs_per_frame"] = figures.allocations;
}
BENCHMARK(BM_PhysicsFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
