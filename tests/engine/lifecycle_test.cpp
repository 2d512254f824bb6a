/** @file lifecycle_test.cpp Order of component callbacks, destruction and scene loads. */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/time.h"

namespace {

using testing_support::EngineTest;

std::vector<std::string> calls;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}

protected:
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    auto& object = engine().CreateObject("o");
    object.AddComponent<Recorder>();
    Frames(1);
    engine().Destroy(object);
    EXPECT_FALSE(object.IsDestroyed());  // still there until the frame ends
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                               "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, HandleOfDestroyedObjectReadsEmpty) {
    auto& object = engine().CreateObject("o");
    auto& component = object.AddComponent<Recorder>();
    engine::Handle<engine::GameObject> objectHandle = object.GetHandle();
    engine::Handle<Recorder> componentHandle = component.GetHandle<Recorder>();
    engine().Destroy(object);
    Frames(1);
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(componentHandle.Get(), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto& object = engine().CreateObject("o");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(calls.empty());
    object.SetActive(true);
    Frames(1);
    object.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                               "r.OnDisable"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    auto& parent = engine().CreateObject("p");
    auto& child = engine().CreateObject("c", &parent);
    child.AddComponent<Recorder>("c");
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    auto& parent = engine().CreateObject("p");
    auto& child = engine().CreateObject("c", &parent);
    auto handle = child.GetHandle();
    engine().Destroy(parent);
    Frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, TemplateComponentsWakeAfterWholeBuild) {
    engine::Template source;
    source.name = "T";
    bool sawSibling = false;
    struct Probe : engine::Component {
        bool* saw;
        explicit Probe(bool* s) : saw(s) {}
        void Awake() override { *saw = gameObject().GetComponent<Recorder>() != nullptr; }
    };
    source.build = [&](engine::GameObject& o) {
        o.AddComponent<Probe>(&sawSibling);
        o.AddComponent<Recorder>();
    };
    engine::GameObject* made = engine().Instantiate(source);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "T");
    EXPECT_TRUE(sawSibling);
}

TEST_F(LifecycleTest, SingleLoadKeepsOnlyPersistentObjects) {
    engine().RegisterScene("A", [](engine::Engine& e, engine::Scene&) {
        e.CreateObject("a").AddComponent<Recorder>("a");
        e.DontDestroyOnLoad(e.CreateObject("keep"));
    });
    engine().RegisterScene("B", [](engine::Engine& e, engine::Scene&) { e.CreateObject("b"); });
    ASSERT_TRUE(engine().LoadScene("A"));
    auto kept = engine().Find("keep")->GetHandle();
    auto a = engine().Find("a")->GetHandle();
    engine().LoadScene("B");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(a);
    EXPECT_NE(engine().Find("b"), nullptr);
    EXPECT_EQ(calls.back(), "a.OnDestroy");

    engine().LoadScene("A", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(engine().IsSceneLoaded("A"));
    EXPECT_TRUE(engine().IsSceneLoaded("B"));
    engine().UnloadScene("A");
    EXPECT_EQ(engine().Find("a"), nullptr);
    EXPECT_FALSE(engine().LoadScene("missing"));
}

TEST_F(LifecycleTest, LoadRequestedInsideFrameAppliesAtItsEnd) {
    engine().RegisterScene("A", [](engine::Engine& e, engine::Scene&) { e.CreateObject("a"); });
    struct Loader : engine::Component {
        void Update() override { engine::Engine::Current().LoadScene("A"); }
    };
    engine().CreateObject("loader").AddComponent<Loader>();
    Frames(1);
    EXPECT_TRUE(engine().IsSceneLoaded("A"));
}

TEST_F(LifecycleTest, FindSkipsInactiveObjects) {
    auto& object = engine().CreateObject("o");
    auto& recorder = object.AddComponent<Recorder>();
    EXPECT_EQ(engine().FindObjectOfType<Recorder>(), &recorder);
    object.SetActive(false);
    EXPECT_EQ(engine().FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FailingCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    testing_support::LogCapture log;
    engine().CreateObject("t").AddComponent<Thrower>();
    engine().CreateObject("r").AddComponent<Recorder>();
    Frames(1);
    EXPECT_EQ(log.Count("boom"), 1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

TEST_F(LifecycleTest, TimeScaleStopsGameTimeNotRealTime) {
    engine::Time::SetTimeScale(0);
    Frames(3, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeSinceStart(), 0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(engine::Time::RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    struct Stepper : engine::Component {
        int* steps;
        explicit Stepper(int* s) : steps(s) {}
        void FixedUpdate() override { ++*steps; }
    };
    engine::Time::SetFixedDeltaTime(0.02f);
    engine().CreateObject("s").AddComponent<Stepper>(&steps);
    Frames(10, 0.1f);  // one second
    EXPECT_NEAR(steps, 50, 1);
}

}  // namespace

namespace {

// Frames of the real-time loop as the game saw them, the settings' frame rate changed by a frame.
class FrameWatcher : public engine::Component {
public:
    std::vector<float> deltas;
    int switchTo30At = -1;
    std::function<void(std::size_t frame)> stall;

protected:
    void Update() override {
        deltas.push_back(engine::Time::UnscaledDeltaTime());
        if (static_cast<int>(deltas.size()) == switchTo30At) engine::Engine::Current().quality().targetFrameRate = 30;
        if (stall) stall(deltas.size());
    }
};

// A clock that only moves when the loop sleeps, or a frame takes time.
struct FakeLoopClock {
    double now = 100;
    std::vector<double> sleeps;
    engine::Engine::LoopClock Clock() {
        return {[this] { return now; },
                [this](double until) {
                    sleeps.push_back(until - now);
                    now = std::max(now, until);
                }};
    }
};

}  // namespace

TEST_F(EngineTest, TheRealTimeLoopFollowsTheTargetFrameRateAndSleepsBetweenFrames) {
    FakeLoopClock clock;
    engine().SetLoopClock(clock.Clock());
    auto& watcher = engine().CreateObject("watcher").AddComponent<FrameWatcher>();
    watcher.switchTo30At = 61;

    engine().quality().targetFrameRate = -1;  // unset: the platform's 60
    engine().RunRealtime(121);
    ASSERT_EQ(watcher.deltas.size(), 121u);
    ASSERT_EQ(clock.sleeps.size(), 121u) << "every frame sleeps out its rest";
    for (std::size_t i = 1; i < 61; ++i) EXPECT_NEAR(watcher.deltas[i], 1.0 / 60, 1e-6) << i;
    // The frame that chose 30 is already followed by a 30th of a second.
    for (std::size_t i = 61; i < 121; ++i) EXPECT_NEAR(watcher.deltas[i], 1.0 / 30, 1e-6) << i;
    EXPECT_NEAR(clock.sleeps[59], 1.0 / 60, 1e-9);
    EXPECT_NEAR(clock.sleeps[60], 1.0 / 30, 1e-9);
    EXPECT_NEAR(clock.now - 100, 60.0 / 60 + 61.0 / 30, 1e-6) << "60 frames a second, then 30";

    // A long frame is not made up for by frames without sleep.
    engine().quality().targetFrameRate = 60;
    watcher.deltas.clear();
    clock.sleeps.clear();
    watcher.stall = [&clock](std::size_t frame) {
        if (frame == 2) clock.now += 0.5;
    };
    engine().RunRealtime(4);
    ASSERT_EQ(watcher.deltas.size(), 4u);
    EXPECT_NEAR(watcher.deltas[2], 0.5, 1e-6);
    EXPECT_NEAR(watcher.deltas[3], 1.0 / 60, 1e-6);
    EXPECT_NEAR(clock.sleeps[2], 1.0 / 60, 1e-9);
}
