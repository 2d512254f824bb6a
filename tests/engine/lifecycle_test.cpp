/** @file lifecycle_test.cpp Order of component callbacks, destruction and scene loads. */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/time.h"

namespace {

using testing_support::EngineTest;

// Checks the order of component callbacks, destruction, scene loads and time by recording what the
// engine calls. Components append tagged names to this shared list, the tests run frames, and the
// whole sequence is compared, so a missing, extra or misplaced call shows up. Later tests run the
// real-time loop on a fake clock, and compare changes made in the middle of a phase with a small
// model of the frame rules. The list outlives every test and engine, so it has to be emptied
// before each recording.
std::vector<std::string> calls;

// Logs its callbacks under a tag, so several recorders can share one list. FixedUpdate is left
// out, which keeps the expected sequences independent of how many physics steps fall into a frame.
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
    // Entries of an earlier test in the same process would otherwise lead the next comparison.
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    auto& object = engine().CreateObject("o");
    object.AddComponent<Recorder>();
    Frames(1);
    // Only marks the object: it still gets the next frame's Update and LateUpdate before OnDisable
    // and OnDestroy.
    engine().Destroy(object);
    EXPECT_FALSE(object.IsDestroyed());  // still there until the frame ends
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                               "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, HandleOfDestroyedObjectReadsEmpty) {
    auto& object = engine().CreateObject("o");
    auto& component = object.AddComponent<Recorder>();
    // The handles are taken while the object lives. After the frame the plain references must not
    // be used, but a handle can still be asked.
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
    // Done before the component is added, since adding one to an active object wakes it at once.
    object.SetActive(false);
    object.AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(calls.empty());
    object.SetActive(true);
    Frames(1);
    // OnDisable comes from this call itself; no frame follows it.
    object.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                               "r.OnDisable"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    auto& parent = engine().CreateObject("p");
    auto& child = engine().CreateObject("c", &parent);
    child.AddComponent<Recorder>("c");
    // The child's own flag stays set while its state in the hierarchy turns false, and its
    // component is disabled through the parent.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    // Awake appears once although the component was enabled twice, and Start is absent because no
    // frame ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    auto& parent = engine().CreateObject("p");
    auto& child = engine().CreateObject("c", &parent);
    // Taken before the parent is destroyed, so the child's end can be seen without touching the
    // child itself.
    auto handle = child.GetHandle();
    engine().Destroy(parent);
    Frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, TemplateComponentsWakeAfterWholeBuild) {
    engine::Template source;
    source.name = "T";
    bool sawSibling = false;
    // Looks for its sibling from inside Awake and reports through a pointer, because the test has
    // no other view of that moment.
    struct Probe : engine::Component {
        bool* saw;
        explicit Probe(bool* s) : saw(s) {}
        void Awake() override { *saw = gameObject().GetComponent<Recorder>() != nullptr; }
    };
    // Probe is added first on purpose: if it woke as it was added, Recorder would not exist yet
    // and `sawSibling` would stay false.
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
    // The callback fills the scene each time it is loaded. It creates one ordinary object and one
    // that is kept across loads.
    engine().RegisterScene("A", [](engine::Engine& e, engine::Scene&) {
        e.CreateObject("a").AddComponent<Recorder>("a");
        e.DontDestroyOnLoad(e.CreateObject("keep"));
    });
    engine().RegisterScene("B", [](engine::Engine& e, engine::Scene&) { e.CreateObject("b"); });
    ASSERT_TRUE(engine().LoadScene("A"));
    auto kept = engine().Find("keep")->GetHandle();
    auto a = engine().Find("a")->GetHandle();
    // Outside a frame the load is done by the time the call returns, so the checks need no Frames.
    engine().LoadScene("B");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(a);
    EXPECT_NE(engine().Find("b"), nullptr);
    // Objects of "B" carry no recorder, so the end of "a" is the last entry.
    EXPECT_EQ(calls.back(), "a.OnDestroy");

    // An additive load leaves "B" in place, so both scenes are loaded until "A" is unloaded by
    // name.
    engine().LoadScene("A", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(engine().IsSceneLoaded("A"));
    EXPECT_TRUE(engine().IsSceneLoaded("B"));
    engine().UnloadScene("A");
    EXPECT_EQ(engine().Find("a"), nullptr);
    // A name that was never registered makes the call return false.
    EXPECT_FALSE(engine().LoadScene("missing"));
}

TEST_F(LifecycleTest, LoadRequestedInsideFrameAppliesAtItsEnd) {
    engine().RegisterScene("A", [](engine::Engine& e, engine::Scene&) { e.CreateObject("a"); });
    // A default load drops objects that are not persistent, the loader included. Carrying it out
    // inside Update would destroy the component whose code is running, so the request waits.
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
    // The component itself is still enabled; its object being inactive is enough to hide it from
    // the search.
    object.SetActive(false);
    EXPECT_EQ(engine().FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FailingCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Capturing starts before the frame, so the message logged for the exception is counted.
    testing_support::LogCapture log;
    // The thrower is created first and so runs first; finding "r.Update" afterwards shows the walk
    // went on past the exception.
    engine().CreateObject("t").AddComponent<Thrower>();
    engine().CreateObject("r").AddComponent<Recorder>();
    Frames(1);
    EXPECT_EQ(log.Count("boom"), 1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

TEST_F(LifecycleTest, TimeScaleStopsGameTimeNotRealTime) {
    // With a scale of 0, three frames of 0.5 s add nothing to game time, while real time reaches
    // 1.5 and frames are still counted.
    engine::Time::SetTimeScale(0);
    Frames(3, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeSinceStart(), 0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(engine::Time::RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    // Counts through a pointer to the test's local, which must outlive the frames that run it.
    struct Stepper : engine::Component {
        int* steps;
        explicit Stepper(int* s) : steps(s) {}
        void FixedUpdate() override { ++*steps; }
    };
    engine::Time::SetFixedDeltaTime(0.02f);
    engine().CreateObject("s").AddComponent<Stepper>(&steps);
    Frames(10, 0.1f);  // one second
    // One second holds 50 steps of 0.02. One step either way is allowed, as rounding may push the
    // last across the boundary.
    EXPECT_NEAR(steps, 50, 1);
}

}  // namespace

namespace {

// Frames of the real-time loop as the game saw them, the settings' frame rate changed by a frame.
class FrameWatcher : public engine::Component {
public:
    std::vector<float> deltas;
    // Compared with a count that is at least 1, so -1 means the rate is never switched.
    int switchTo30At = -1;
    // Called after the frame's delta is stored, with frame numbers counted from 1; it may be
    // empty.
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
    // Starts away from zero, so the test subtracts 100 to get the time spent.
    double now = 100;
    std::vector<double> sleeps;
    // Hands the loop two functions: one reads the time, the other sleeps until a given moment.
    // Both point back to this object, so it must stay in place while the loop runs.
    engine::Engine::LoopClock Clock() {
        return {[this] { return now; },
                [this](double until) {
                    // Noted before time moves, so the list holds how long each sleep was asked to
                    // be.
                    sleeps.push_back(until - now);
                    // A moment already past leaves the clock where it is; time never runs
                    // backward.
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
    // The first delta is skipped, as no frame of this run comes before it. A delta covers the time
    // since the previous frame, so the change made in the 61st frame first shows at index 61.
    for (std::size_t i = 1; i < 61; ++i) EXPECT_NEAR(watcher.deltas[i], 1.0 / 60, 1e-6) << i;
    // The frame that chose 30 is already followed by a 30th of a second.
    for (std::size_t i = 61; i < 121; ++i) EXPECT_NEAR(watcher.deltas[i], 1.0 / 30, 1e-6) << i;
    EXPECT_NEAR(clock.sleeps[59], 1.0 / 60, 1e-9);
    // Index 60 is the sleep right after the frame that chose 30, so the new rate applies at once.
    EXPECT_NEAR(clock.sleeps[60], 1.0 / 30, 1e-9);
    // The first 60 sleeps add up to 1 s and the other 61 to about 2.033 s.
    EXPECT_NEAR(clock.now - 100, 60.0 / 60 + 61.0 / 30, 1e-6) << "60 frames a second, then 30";

    // A long frame is not made up for by frames without sleep.
    engine().quality().targetFrameRate = 60;
    // Emptying the list also restarts the frame count, so four more frames stay well short of the
    // switch at 61.
    watcher.deltas.clear();
    clock.sleeps.clear();
    watcher.stall = [&clock](std::size_t frame) {
        // The second frame takes half a second, which the third frame's delta at index 2 then
        // shows.
        if (frame == 2) clock.now += 0.5;
    };
    engine().RunRealtime(4);
    ASSERT_EQ(watcher.deltas.size(), 4u);
    EXPECT_NEAR(watcher.deltas[2], 0.5, 1e-6);
    EXPECT_NEAR(watcher.deltas[3], 1.0 / 60, 1e-6);
    // A full sleep follows the delay. If the loop kept its old schedule, it would be half a second
    // behind and would not sleep until it had caught up.
    EXPECT_NEAR(clock.sleeps[2], 1.0 / 60, 1e-9);
}

namespace {

// What one component does to another in the middle of a phase of the frame.
enum class Act { AddToOwnObject, Disable, Enable, Destroy, DestroyObjectNow };

// Logs its own phases under "a" and carries out `act` once, in the phase named by `when` of the
// frame numbered `frame`.
class Actor : public engine::Component {
public:
    std::function<void()> act;
    std::string when;
    int frame = 1;

protected:
    void Start() override { Hear("Start"); }
    void FixedUpdate() override { Hear("FixedUpdate"); }
    void Update() override { Hear("Update"); }
    void LateUpdate() override { Hear("LateUpdate"); }

private:
    void Hear(const std::string& phase) {
        // Logged before acting, so whatever the action causes comes after the actor's own entry.
        calls.push_back("a." + phase);
        // The action is moved out before it is called, so a phase that runs again in the same
        // frame finds it empty.
        if (phase == when && engine::Time::FrameCount() == frame && act) std::exchange(act, nullptr)();
    }
};

// Records FixedUpdate as well, which Recorder leaves out; the sequences it appears in come from a
// setup with one fixed step a frame.
class PhasedRecorder : public engine::Component {
public:
    explicit PhasedRecorder(std::string tag) : tag_(std::move(tag)) {}

protected:
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void FixedUpdate() override { calls.push_back(tag_ + ".FixedUpdate"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// The order matters: Expected walks this list as the course of one frame, and the test uses the
// same names to choose when to act.
const std::vector<std::string> kPhases{"Start", "FixedUpdate", "Update", "LateUpdate"};

// The calls of two frames: the actor `a` (older) acts on `v` (younger) during `when` of the
// first; `n` is a component the actor adds to its own object. Written out from the rules: one
// added starts in the next frame, in creation order (its object is older than v's); one disabled
// or destroyed at once gets no further calls; one marked for destruction runs to the frame's end;
// one enabled joins the walk under way, but only a started component gets the frame's updates.
std::vector<std::string> Expected(Act act, const std::string& when) {
    std::vector<std::string> out;
    // Being live and being started are kept apart: a live component that has not started gets its
    // Start next and no updates before it. `vMarked` delays the removal to the end of the frame.
    bool vLive = act != Act::Enable, vStarted = false, nLive = false, nStarted = false, vMarked = false;
    for (int frame = 1; frame <= 2; ++frame) {
        for (const std::string& phase : kPhases) {
            const bool start = phase == "Start";
            // The actor starts once, in the first frame; its other phases appear in both.
            if (!start || frame == 1) out.push_back("a." + phase);
            // Placed after the actor's entry and before v's turn, because the older object runs
            // first and its change already affects v in the same phase.
            if (frame == 1 && phase == when) {
                switch (act) {
                case Act::AddToOwnObject: out.insert(out.end(), {"n.Awake", "n.OnEnable"}); break;
                // Disabled during Update, v has had Start and FixedUpdate but gets neither Update
                // nor LateUpdate, and nothing in the second frame.
                case Act::Disable: out.push_back("v.OnDisable"); vLive = false; break;
                // Enabled during Start, v still starts in this frame. Enabled during Update, it
                // has missed Start, so it waits for the second frame and begins with "v.Start".
                case Act::Enable: out.push_back("v.OnEnable"); vLive = true; break;
                case Act::Destroy: vMarked = true; break;
                case Act::DestroyObjectNow: out.insert(out.end(), {"v.OnDisable", "v.OnDestroy"}); vLive = false; break;
                }
            }
            // Comes before v's turn because n sits on the older object.
            if (frame == 2 && nLive) {
                if (start && !nStarted) out.push_back("n.Start"), nStarted = true;
                else if (!start && nStarted) out.push_back("n." + phase);
            }
            if (vLive) {
                if (start && !vStarted) out.push_back("v.Start"), vStarted = true;
                else if (!start && vStarted) out.push_back("v." + phase);
            }
        }
        // Set once the first frame's phases are over, so n has no part in them beyond waking.
        if (frame == 1 && act == Act::AddToOwnObject) nLive = true;
        // By now a marked v has had all its remaining calls of the frame.
        if (frame == 1 && vMarked) out.insert(out.end(), {"v.OnDisable", "v.OnDestroy"}), vLive = false;
    }
    return out;
}

}  // namespace

TEST_F(LifecycleTest, ChangesMadeDuringEachPhaseFollowTheFrameRules) {
    const std::vector<std::pair<Act, const char*>> acts{{Act::AddToOwnObject, "add"},
                                                        {Act::Disable, "disable"},
                                                        {Act::Enable, "enable"},
                                                        {Act::Destroy, "destroy"},
                                                        {Act::DestroyObjectNow, "destroy now"}};
    // Five actions in four phases make 20 runs, each on a new engine.
    for (const auto& [act, name] : acts)
        for (const std::string& when : kPhases) {
            // Names the pairing in any failure, since all the runs share one comparison.
            SCOPED_TRACE(std::string(name) + " during " + when);
            Restart();
            engine::Time::SetFixedDeltaTime(0.02f);  // one fixed step a frame
            calls.clear();
            auto& older = engine().CreateObject("older");
            auto& actor = older.AddComponent<Actor>();
            auto& younger = engine().CreateObject("younger");
            auto& victim = younger.AddComponent<PhasedRecorder>("v");
            // The victim has already woken by being added, so enabling it later gives OnEnable
            // without a second Awake.
            if (act == Act::Enable) victim.SetEnabled(false);
            // Drops the entries made by the setup, which the model does not contain.
            calls.clear();
            actor.when = when;
            // The count names the frame last run, so one more is the first of the two frames
            // below.
            actor.frame = engine::Time::FrameCount() + 1;
            // The action is copied under its own name because a structured binding cannot be
            // captured by reference before C++20. The other captures are locals of this pass of
            // the loop, which runs the action before it ends.
            actor.act = [&, act = act] {
                switch (act) {
                case Act::AddToOwnObject: older.AddComponent<PhasedRecorder>("n"); break;
                case Act::Disable: victim.SetEnabled(false); break;
                case Act::Enable: victim.SetEnabled(true); break;
                case Act::Destroy: engine().Destroy(victim); break;
                case Act::DestroyObjectNow: engine().DestroyImmediate(younger); break;
                }
            };
            // Frames as long as the fixed step give one FixedUpdate each, as the model assumes.
            Frames(2, 0.02f);
            EXPECT_EQ(calls, Expected(act, when));
        }
}

TEST_F(LifecycleTest, EachPhaseRunsInSceneThenObjectThenComponentOrder) {
    // A component added later to an older object runs before the younger object's; an object
    // kept across loads moves to the persistent scene, which runs last.
    auto& first = engine().CreateObject("first");
    first.AddComponent<Recorder>("1a");
    auto& second = engine().CreateObject("second");
    second.AddComponent<Recorder>("2a");
    auto& kept = engine().CreateObject("kept");
    // The recorder is added after the move, yet "k" still runs last: the scene decides its place,
    // not the time it was created.
    engine().DontDestroyOnLoad(kept);
    kept.AddComponent<Recorder>("k");
    auto& third = engine().CreateObject("third");
    third.AddComponent<Recorder>("3a");
    // Added last of all, but it runs second, right after "1a" on the same object.
    first.AddComponent<Recorder>("1b");
    Frames(1);
    // The first frame also holds the Start calls; clearing here leaves one plain frame to compare.
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"1a.Update", "1b.Update", "2a.Update", "3a.Update", "k.Update",
                                               "1a.LateUpdate", "1b.LateUpdate", "2a.LateUpdate", "3a.LateUpdate",
                                               "k.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentOfAnInactiveObjectGetsNoPhaseCallsUntilActivated) {
    auto& object = engine().CreateObject("o");
    object.AddComponent<Recorder>();
    Frames(1);
    object.SetActive(false);
    // Removes the first frame and the OnDisable, so the list stays empty unless a phase reaches
    // the inactive object.
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{});
    object.SetActive(true);
    Frames(1);
    // Neither Awake nor Start comes back: both ran before the object was switched off.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}
