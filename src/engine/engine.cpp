/** @file engine.cpp Object lifecycle, scene loading, routines and the frame loop. */
#include "engine/engine.h"

#include "engine/gui.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <exception>
#include <limits>
#include <thread>

#include "engine/guarded_call.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Builds and destroys objects, loads scenes and drives components through the phases of a frame.
// `Tick` is the centre: it walks sorted per-phase lists, steps physics and routines, and
// afterwards carries out the destroys and scene loads that were queued. Templates and scenes are
// built between BeginBuild and EndBuild, so a whole tree stands before its pending components
// awake. Callbacks may change nearly everything while a walk is running, so `walking_` holds back
// list insertions and the release of objects until the outermost walk ends.
Engine* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

Engine::Engine(Paths paths)
    : paths_(std::move(paths)),
      resources_(paths_.resourcesPath),
      preferences_(paths_.persistentDataPath.empty() ? std::filesystem::path()
                                                     : paths_.persistentDataPath / "preferences.json"),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(!current && "Only one engine may exist at a time.");
    current = this;
    Gui::Reset();
    // Loaded scenes count up from 1, so the largest value sorts persistent components behind
    // theirs in each phase list.
    persistent_->order_ = std::numeric_limits<std::uint64_t>::max();
    MainThreadQueue::SetMainThread();
    if (!paths_.generatedResourcesPath.empty()) resources_.AddRoot(paths_.generatedResourcesPath);
}

Engine::~Engine() {
    // Tear down while Current() still answers, so OnDestroy handlers may use the engine.
    routines_.clear();
    for (auto& scene : scenes_) UnloadNow(*scene);
    scenes_.clear();
    // Persistent objects go last, so they still exist while the other scenes' OnDestroy handlers
    // run.
    UnloadNow(*persistent_);
    Input::Reset();
    Gui::Reset();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "No engine exists. Create an engine::Engine before using scene objects or time.");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

// --- objects ---------------------------------------------------------------------------------

GameObject& Engine::CreateObject(const std::string& name, GameObject* parent) {
    Scene* scene = parent ? parent->scene() : active_;
    // An object needs a scene to own it, so the first one created without any gets an unnamed
    // scene, which becomes the active one.
    if (!scene) {
        scenes_.push_back(std::make_unique<Scene>(""));
        scene = active_ = scenes_.back().get();
        scene->order_ = ++lastSceneOrder_;
    }
    auto object = std::make_shared<GameObject>(name, scene);
    object->order_ = ++lastObjectOrder_;
    // The scene's list shares ownership, which keeps the returned reference valid after the local
    // pointer is gone.
    scene->objects_.push_back(object);
    if (parent) object->SetParent(parent);
    return *object;
}

GameObject* Engine::Instantiate(const Template& source, GameObject* parent) {
    BeginBuild();
    GameObject& object = CreateObject(source.name, parent);
    try {
        if (source.build) source.build(object);
    } catch (...) {
        // The depth must come down on failure too; otherwise it would never reach 0 again and
        // later builds would leave their components asleep.
        EndBuild();
        DestroyImmediate(object);
        throw;
    }
    EndBuild();
    return &object;
}

void Engine::EndBuild() {
    // Only the outermost build awakens anything: an Instantiate inside a scene builder leaves its
    // components pending until the scene is complete.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // The list is moved out before any callback, so an Awake that builds more objects fills a new
    // list and doesn't disturb this loop.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& handle : pending)
        if (Component* c = handle.Get(); c && c->gameObject().activeInHierarchy()) Awaken(*c);
    // A second pass, so that an OnEnable can count on the Awake of the other components in the
    // batch having run. The handles are asked again because an Awake may have destroyed some of
    // them.
    for (auto& handle : pending)
        if (Component* c = handle.Get()) EnableIfLive(*c);
}

void Engine::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before the callback, so Awake isn't repeated if it leads back here or fails.
    c.awoken_ = true;
    GuardedCall([&] { c.Awake(); });
}

void Engine::EnableIfLive(Component& c) {
    if (!c.awoken_ || c.destroyed_ || c.enabledCalled_ || !c.enabled_ || !c.gameObject().activeInHierarchy()) return;
    c.enabledCalled_ = true;
    GuardedCall([&] { c.OnEnable(); });
}

void Engine::DisableIfEnabled(Component& c) {
    // Neither activity nor `enabled_` is checked: whoever got OnEnable is owed OnDisable, even on
    // an object that is already inactive.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    GuardedCall([&] { c.OnDisable(); });
}

void Engine::MarkForDestroy(GameObject& object) {
    // The whole subtree is marked at once, though only its root is queued. A later Destroy of a
    // child is then a no-op, and the GUI pass can skip the subtree in this same frame.
    object.pendingDestroy_ = true;
    for (GameObject* child : object.children()) MarkForDestroy(*child);
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyed_ || object.pendingDestroy_) return;
    MarkForDestroy(object);
    pendingDestroy_.push_back(object.GetHandle());
}

void Engine::Destroy(Component& component) {
    // A component may be queued twice; `DestroyPending` skips a handle that no longer yields one.
    if (!component.destroyed_) pendingComponentDestroy_.push_back(component.GetHandle());
}

void Engine::DestroyImmediate(GameObject& object) { FinishDestroy(object); }

void Engine::FinishDestroy(GameObject& object) {
    if (object.destroyed_) return;
    // `Release` drops the scene's shared pointer, so this one keeps the object alive to the end of
    // the call.
    auto keep = object.shared_from_this();
    object.pendingDestroy_ = true;
    // Children go first, so a parent's OnDestroy runs once its children are already destroyed.
    for (GameObject* child : object.children()) FinishDestroy(*child);
    // A copy, because the callbacks below may change the object's own component list.
    const auto components = object.components_;
    for (const auto& c : components) {
        DisableIfEnabled(*c);
        StopRoutinesOf(*c);
        // A component that never awoke gets no OnDestroy.
        if (c->awoken_ && !c->destroyed_) GuardedCall([&] { c->OnDestroy(); });
        c->destroyed_ = true;
        Unlist(*c);
        if (dynamic_cast<const Rigidbody*>(c.get())) ++hierarchyVersion_;
    }
    object.destroyed_ = true;
    GameObject::ActivityChanged();
    if (GameObject* p = object.parent()) std::erase_if(p->children_, [&](const auto& h) { return !h; });
    Release(object);
}

void Engine::Release(GameObject& object) {
    auto& list = object.scene_->objects_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return;
    // A walk may be inside a callback of this very object: it lives on until the walk ends.
    if (walking_ > 0) releasedDuringWalk_.push_back(*it);
    list.erase(it);
}

void Engine::DestroyPending() {
    // OnDestroy handlers may queue more destroys. Each batch is moved out before it is walked, and
    // the loop repeats until nothing new arrives. A component queued by the object loop further
    // down waits for the next call.
    while (!pendingComponentDestroy_.empty()) {
        auto batch = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& handle : batch) {
            Component* c = handle.Get();
            if (!c) continue;
            // Erasing it from `components_` may drop the last other reference while `c` is still
            // in use.
            auto keep = c->shared_from_this();
            DisableIfEnabled(*c);
            StopRoutinesOf(*c);
            if (c->awoken_) GuardedCall([&] { c->OnDestroy(); });
            c->destroyed_ = true;
            Unlist(*c);
            if (dynamic_cast<const Rigidbody*>(c)) ++hierarchyVersion_;
            std::erase_if(c->owner_->components_, [&](const auto& p) { return p.get() == c; });
        }
    }
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& handle : batch)
            if (GameObject* object = handle.Get()) FinishDestroy(*object);
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The request applies to the whole tree, whichever member it is made on, so parent and child
    // don't end up in different scenes.
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene_ == persistent_.get()) return;
    // Filled level by level while it is walked, hence the index loop. Root A with children B and
    // C, and D under B, gives A, B, C, D; the fresh order numbers therefore keep each parent ahead
    // of its children.
    std::vector<GameObject*> tree{root};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (GameObject* child : tree[i]->children()) tree.push_back(child);
    for (GameObject* member : tree) {
        auto& from = member->scene_->objects_;
        auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == member; });
        if (it == from.end()) continue;
        // Added to the new list before it leaves the old one, so the object keeps an owner
        // throughout.
        persistent_->objects_.push_back(*it);
        from.erase(it);
        member->scene_ = persistent_.get();
        member->order_ = ++lastObjectOrder_;
        // Scene and object order have both changed, so the phase entries must be filed again under
        // the new place.
        for (const auto& c : member->components_) List(*c);
    }
}

// Loaded scenes are searched in load order and the persistent one last; the first active match
// wins, and inactive objects are passed over.
GameObject* Engine::Find(const std::string& name) const {
    for (GameObject* object : AllObjects())
        if (object->activeInHierarchy() && object->name() == name) return object;
    return nullptr;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> result;
    for (const auto& scene : scenes_)
        for (GameObject* object : scene->objects()) result.push_back(object);
    for (GameObject* object : persistent_->objects()) result.push_back(object);
    return result;
}

// --- scenes ----------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }

bool Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!sceneBuilders_.contains(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered with the engine.");
        return false;
    }
    // Inside a frame the load waits until `Tick` has finished its phases, so true means that the
    // name is registered, not that the scene is there yet.
    if (inFrame_) {
        pendingLoads_.emplace_back(name, mode);
    } else {
        ApplySceneLoad(name, mode);
    }
    return true;
}

void Engine::ApplySceneLoad(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // The old scenes leave the list before they are torn down. An unparented object created by
        // one of their OnDestroy handlers then lands in a new scene, not in one that is going
        // away.
        auto old = std::move(scenes_);
        scenes_.clear();
        active_ = nullptr;
        for (auto& scene : old) UnloadNow(*scene);
    }
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes_.back().get();
    scene->order_ = ++lastSceneOrder_;
    Scene* previous = active_;
    // The scene is active while it is built, because `CreateObject` puts unparented objects into
    // the active scene. An additive load then hands the role back to the previous one, if there
    // was one.
    active_ = scene;
    BeginBuild();
    GuardedCall([&] { sceneBuilders_.at(name)(*this, *scene); });
    EndBuild();
    if (mode == LoadSceneMode::Additive && previous) active_ = previous;
}

void Engine::UnloadNow(Scene& scene) {
    // A copy, since `FinishDestroy` erases from the scene's own list.
    const auto objects = scene.objects_;
    for (const auto& object : objects)
        if (!object->parent()) FinishDestroy(*object);
    // Picks up objects whose parent was not destroyed by the first pass; those already destroyed
    // return at once.
    for (const auto& object : objects) FinishDestroy(*object);
}

void Engine::UnloadScene(const std::string& name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->name() == name; });
    if (it == scenes_.end()) return;
    // Out of the list before teardown, so OnDestroy handlers no longer find it loaded; the active
    // role falls to the first remaining scene, or to none.
    auto scene = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    UnloadNow(*scene);
}

bool Engine::IsSceneLoaded(const std::string& name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->name() == name; });
}

bool Engine::SetActiveScene(const std::string& name) {
    for (const auto& scene : scenes_)
        if (scene->name() == name) {
            active_ = scene.get();
            return true;
        }
    return false;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> result;
    for (const auto& scene : scenes_) result.push_back(scene.get());
    return result;
}

// --- routines --------------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.gameObject().activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '" + owner.gameObject().name() +
                   "' is inactive or destroyed.");
        return {};
    }
    RoutineEntry entry{RoutineId{nextRoutineId_++}, owner.GetHandle(), std::make_unique<RoutineRunner>(std::move(routine))};
    const RoutineId id = entry.id;
    bool more = false;
    try {
        // The first step runs before the entry is listed: a routine that finishes or throws here
        // never enters `routines_`, yet the caller still gets its id.
        more = entry.runner->Tick();
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("unknown failure in a routine");
    }
    if (more) routines_.push_back(std::move(entry));
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    // Stopping only empties the owner handle, and `RunRoutines` erases the entry at its end. A
    // routine can therefore stop itself while its own runner is still executing.
    for (auto& entry : routines_)
        if (entry.id == id) entry.owner.Reset();
}

void Engine::StopRoutinesOf(const Component& owner) {
    for (auto& entry : routines_)
        if (entry.owner.Get() == &owner) entry.owner.Reset();
}

void Engine::RunRoutines() {
    // Routines started during this walk ran their first step already; they go on next frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* owner = routines_[i].owner.Get();
        // Deactivating the object ends its routines for good; they don't resume when it becomes
        // active again. Disabling just the component doesn't stop them.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            routines_[i].owner.Reset();
            continue;
        }
        // The runner may start or stop routines, which can grow the list: keep it by pointer.
        RoutineRunner* runner = routines_[i].runner.get();
        // Stays false when the step throws, so a failed routine is dropped like a finished one.
        bool more = false;
        try {
            more = runner->Tick();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        } catch (...) {
            Log::Exception("unknown failure in a routine");
        }
        if (!more) routines_[i].owner.Reset();
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.owner; });
}

void Engine::RunRoutinesAfterPhysicsStep() {
    // Can run several times a frame, once per physics step. Only routines waiting for that step
    // are resumed, and finished ones stay as emptied entries until `RunRoutines` erases them.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* owner = routines_[i].owner.Get();
        RoutineRunner* runner = routines_[i].runner.get();
        if (!owner || !runner->WaitsForPhysicsStep()) continue;
        if (!owner->gameObject().activeInHierarchy()) {
            routines_[i].owner.Reset();
            continue;
        }
        bool more = false;
        try {
            more = runner->ResumeAfterPhysicsStep();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        } catch (...) {
            Log::Exception("unknown failure in a routine");
        }
        if (!more) routines_[i].owner.Reset();
    }
}

// --- phase lists -----------------------------------------------------------------------------

bool Engine::Lists(const Component& c, Phase phase) {
    // An example: a component with Update alone (`phases_` 4) is listed for start and update,
    // while one with just kGui (16) is listed for the GUI pass only.
    switch (phase) {
    // Starting opens the other phases; drawing alone needs no start.
    case kStartPhase: return (c.phases_ & ~Component::kGui) != 0 && !c.started_;
    case kFixedUpdatePhase: return (c.phases_ & Component::kFixedUpdate) != 0;
    case kUpdatePhase: return (c.phases_ & Component::kUpdate) != 0;
    case kLateUpdatePhase: return (c.phases_ & Component::kLateUpdate) != 0;
    case kGuiPhase: return (c.phases_ & Component::kGui) != 0;
    case kPhaseCount: break;
    }
    return false;
}

FrameOrder Engine::OrderOf(const Component& c) const { return {c.owner_->scene_->order_, c.owner_->order_, c.order_}; }

void Engine::List(Component& c) {
    if (walking_ > 0) {
        // An insertion would shift entries under the running index, so the component waits for the
        // walk to end. The weak pointer doesn't keep it alive meanwhile.
        waitingToList_.push_back(c.weak_from_this());
    } else {
        Relist(c);
    }
}

void Engine::Relist(Component& c) {
    const auto byOrder = [](const PhaseEntry& e, const FrameOrder& o) { return e.order < o; };
    if (c.listed_) {
        for (auto& list : phaseLists_) {
            // Old entries are looked up by `listedAt_`, the place they were filed under, because
            // the component's present order may already differ. Emptied entries keep their order,
            // so they are found and removed as well.
            auto it = std::lower_bound(list.begin(), list.end(), c.listedAt_, byOrder);
            if (it != list.end() && it->order == c.listedAt_) list.erase(it);
        }
        c.listed_ = false;
    }
    if (c.destroyed_ || c.phases_ == 0) return;
    const FrameOrder order = OrderOf(c);
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (!Lists(c, static_cast<Phase>(phase))) continue;
        auto& list = phaseLists_[phase];
        // Inserting at the lower bound keeps the list sorted, which each binary search here
        // depends on.
        list.insert(std::lower_bound(list.begin(), list.end(), order, byOrder), PhaseEntry{order, &c});
    }
    c.listedAt_ = order;
    c.listed_ = true;
}

void Engine::Unlist(Component& c, Phase phase) {
    if (!c.listed_) return;
    auto& list = phaseLists_[phase];
    auto it = std::lower_bound(list.begin(), list.end(), c.listedAt_,
                               [](const PhaseEntry& e, const FrameOrder& o) { return e.order < o; });
    // The search yields the next entry when the component isn't in this phase, so the pointer has
    // to match too.
    if (it == list.end() || it->component != &c) return;
    // Emptied, not erased: a walk may be indexing this list right now. `WalkPhase` sweeps the
    // holes before its next outermost walk.
    it->component = nullptr;
    phaseHoles_[phase] = true;
}

void Engine::Unlist(Component& c) {
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) Unlist(c, static_cast<Phase>(phase));
    c.listed_ = false;
}

template <typename F>
void Engine::WalkPhase(Phase phase, F&& call) {
    auto& list = phaseLists_[phase];
    if (phaseHoles_[phase] && walking_ == 0) {
        std::erase_if(list, [](const PhaseEntry& e) { return !e.component; });
        phaseHoles_[phase] = false;
    }
    ++walking_;
    // Nothing is inserted during a walk, so the list neither grows nor moves.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh on each turn, since an earlier callback may have emptied this entry.
        Component* c = list[i].component;
        // `IsActiveAndEnabled`, read here without a call for every listed component.
        if (c && c->awoken_ && c->enabled_ && !c->destroyed_ && c->owner_ && c->owner_->activeInHierarchy())
            GuardedCall([&] { call(*c); });
    }
    // A walk started inside another leaves the clean-up to the outer one, which may still be using
    // released objects.
    if (--walking_ > 0) return;
    releasedDuringWalk_.clear();
    while (!waitingToList_.empty()) {
        // Taking from the back is fine, because `Relist` files each component by its order, not by
        // its arrival.
        std::weak_ptr<Component> next = std::move(waitingToList_.back());
        waitingToList_.pop_back();
        if (auto c = next.lock()) Relist(*c);
    }
}

// --- frame loop ------------------------------------------------------------------------------

template <typename F>
void Engine::ForEachLiveComponent(F&& call) {
    // Shared pointers keep the components alive while callbacks create or destroy objects. Whether
    // each is live is checked just before its call, so one disabled by an earlier callback is
    // skipped.
    std::vector<std::shared_ptr<Component>> snapshot;
    for (GameObject* object : AllObjects())
        for (const auto& c : object->components_) snapshot.push_back(c);
    for (const auto& c : snapshot)
        if (c->awoken_ && c->IsActiveAndEnabled()) GuardedCall([&] { call(*c); });
}

void Engine::Tick(float realSeconds) {
    inFrame_ = true;
    time_.frameCount++;
    // A paused application still runs its phases, but with zero game time. For example, 0.5 real
    // seconds at timeScale 2 give a deltaTime of 1; when paused that is 0, while `realtime` still
    // gains 0.5.
    const float gameSeconds = applicationPaused_ ? 0.f : realSeconds;
    time_.unscaledDeltaTime = gameSeconds;
    time_.deltaTime = gameSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += gameSeconds;
    time_.realtime += realSeconds;

    MainThreadQueue::Drain();

    WalkPhase(kStartPhase, [this](Component& c) {
        if (!c.started_) {
            // Marked and unlisted before the call, so a Start that fails isn't tried again next
            // frame.
            c.started_ = true;
            Unlist(c, kStartPhase);
            c.Start();
        }
    });

    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    // With 0.05 accumulated and a fixedDeltaTime of 0.02, two steps run and 0.01 carries over.
    // With a fixedDeltaTime of 0 the condition stays true, and the step cap is what ends the loop.
    while (time_.fixedAccumulator >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        ++steps;
        WalkPhase(kFixedUpdatePhase, [](Component& c) {
            if (c.started_) c.FixedUpdate();
        });
        physics_.Step(time_.fixedDeltaTime);
        RunRoutinesAfterPhysicsStep();
    }
    if (steps == kMaxFixedStepsPerFrame) time_.fixedAccumulator = 0;  // a long frame drops the rest
    // The share of a step left over: 0.01 of 0.02 gives 0.5. The test avoids dividing by zero.
    physics_.Interpolate(time_.fixedDeltaTime > 0 ? time_.fixedAccumulator / time_.fixedDeltaTime : 0.f);

    // A component listed after the start walk already has its entry here, but sits out until it
    // has started in the next frame.
    WalkPhase(kUpdatePhase, [](Component& c) {
        if (c.started_) c.Update();
    });
    RunRoutines();
    WalkPhase(kLateUpdatePhase, [](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    Gui::BeginPass();
    // The cast in this walk relies on the list holding only components with the kGui bit, which
    // marks a GuiComponent.
    WalkPhase(kGuiPhase, [](Component& c) {
        // One with no phase but the pass never starts: it draws once awake.
        if ((c.started_ || (c.phases_ & ~Component::kGui) == 0) && !c.owner_->IsPendingDestroy())
            static_cast<GuiComponent&>(c).OnGUI();
    });
    Gui::EndPass();

    // Cleared before the destroys, so a LoadScene called from an OnDestroy below takes effect at
    // once and isn't queued.
    inFrame_ = false;
    DestroyPending();
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    // Queued loads run in the order of request, after the destroys; of two Single loads the second
    // unloads the first.
    for (auto& [name, mode] : loads) ApplySceneLoad(name, mode);
}

void Engine::RunFixed(int frames, float frameSeconds) {
    // A quit request lets the current frame finish before the loop ends.
    for (int i = 0; i < frames && !quitRequested_; ++i) Tick(frameSeconds);
    if (quitRequested_) SendApplicationQuit();
}

Engine::LoopClock Engine::LoopClock::Steady() {
    using Clock = std::chrono::steady_clock;
    // Both functions count seconds from this one origin, so a value from `now` can be used to
    // build a deadline for `sleepUntil`. The steady clock doesn't jump when the system time is
    // changed.
    const auto origin = Clock::now();
    return {[origin] { return std::chrono::duration<double>(Clock::now() - origin).count(); },
            [origin](double until) {
                std::this_thread::sleep_until(
                    origin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(until)));
            }};
}

void Engine::RunRealtime(long maxFrames) {
    // A custom clock needs both functions; with either one missing the steady clock is used.
    const LoopClock clock = loopClock_.now && loopClock_.sleepUntil ? loopClock_ : LoopClock::Steady();
    double last = clock.now();
    for (long n = 0; !quitRequested_ && (maxFrames <= 0 || n < maxFrames); ++n) {
        const double begin = clock.now();
        // Measured from begin to begin, so the time slept counts as part of the next frame; the
        // first frame gets almost zero.
        Tick(static_cast<float>(begin - last));
        last = begin;
        // Read after the frame: a frame that changes the setting already paces the next one.
        const int rate = quality_.targetFrameRate > 0 ? quality_.targetFrameRate : kDefaultFrameRate;
        // The deadline counts from the frame's beginning: at a rate of 50, a frame that took 5 ms
        // sleeps about 15 ms. With the steady clock, one longer than 20 ms doesn't sleep.
        clock.sleepUntil(begin + 1.0 / rate);
    }
    if (quitRequested_) SendApplicationQuit();
}

void Engine::Quit() { quitRequested_ = true; }

void Engine::SendApplicationPause(bool paused) {
    // Set before the callbacks, so the next `Tick` already gives the game zero or running time to
    // match.
    applicationPaused_ = paused;
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    // The quit callback goes out once per engine, even if a run function is called again after
    // quitting.
    if (quitSent_) return;
    quitSent_ = true;
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
