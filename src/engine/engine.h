/** @file engine.h The engine: scenes and their objects, the frame loop, routines and services. */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/paths.h"
#include "engine/physics/physics.h"
#include "engine/preferences.h"
#include "engine/quality_settings.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scratch_lists.h"
#include "engine/time.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// One engine per process (tests make one per case). Everything but the log and the main-thread
/// queue belongs to it and is reached through `Engine::Current()`.
///
/// A frame: run the main-thread queue, apply scene loads, Start what is new, fixed steps,
/// Update, routines, LateUpdate, then destroy what was marked for it.
class Engine {
public:
    explicit Engine(Paths paths = Paths::Defaults());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live engine; asserts that there is one.
    static Engine& Current();
    static bool Exists();

    // --- objects -------------------------------------------------------------------------
    /// A new object in the active scene (or under the parent, in the parent's scene).
    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    /// Makes an object from a template; its components wake once the whole template is built.
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
    /// Marks the object (and its children) for destruction at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    /// Keeps a root object (and its children) alive across single scene loads.
    void DontDestroyOnLoad(GameObject& object);

    /// Builds objects without waking them; they wake together when the outermost build ends.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    template <typename T>
    T* FindObjectOfType() const {
        for (GameObject* object : AllObjects())
            if (object->activeInHierarchy() && !object->IsPendingDestroy())
                for (const auto& c : object->components())
                    if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (GameObject* object : AllObjects())
            if (object->activeInHierarchy() && !object->IsPendingDestroy())
                for (const auto& c : object->components())
                    if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
        return found;
    }
    GameObject* Find(const std::string& name) const;
    /// Every live object of every loaded scene, scenes in load order, persistent scene last.
    std::vector<GameObject*> AllObjects() const;

    // --- scenes --------------------------------------------------------------------------
    using SceneBuilder = std::function<void(Engine&, Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Loads at once outside a frame; inside a frame, when the frame ends. False for an unknown name.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);
    bool IsSceneLoaded(const std::string& name) const;
    Scene* activeScene() const { return active_; }
    /// Makes a loaded scene the one new objects go to; false when none of that name is loaded.
    bool SetActiveScene(const std::string& name);
    std::vector<Scene*> loadedScenes() const;

    // --- frame loop ----------------------------------------------------------------------
    /// Runs one frame that lasted `realSeconds`.
    void Tick(float realSeconds);
    /// Runs `frames` frames of a fixed length, as fast as possible.
    void RunFixed(int frames, float frameSeconds);
    /// The clock the real-time loop paces itself by, in seconds from any origin; tests hand in
    /// one of their own, so the pacing is checked without waiting for it.
    struct LoopClock {
        std::function<double()> now;
        std::function<void(double until)> sleepUntil;
        /// The process's steady clock, sleeping the thread.
        static LoopClock Steady();
    };
    /// The platform's rate while the quality settings leave the target unset.
    static constexpr int kDefaultFrameRate = 60;
    /// Runs in real time until a quit is asked for (or `maxFrames` > 0 ran): at the quality
    /// settings' target frame rate, read at every frame, sleeping out the rest of each frame.
    void RunRealtime(long maxFrames = 0);
    void SetLoopClock(LoopClock clock) { loopClock_ = std::move(clock); }
    /// Asks the loop to end after this frame; the objects hear OnApplicationQuit.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    /// While the application is paused (in the background) frames still run, but game time
    /// stands still: no scaled or unscaled time passes and no fixed steps run; real time goes on.
    void SendApplicationPause(bool paused);
    bool applicationPaused() const { return applicationPaused_; }
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    TimeState& time() { return time_; }
    const Paths& paths() const { return paths_; }
    Resources& resources() { return resources_; }
    Preferences& preferences() { return preferences_; }
    Device& device() { return device_; }
    Permissions& permissions() { return permissions_; }
    QualitySettings& quality() { return quality_; }
    AudioMixer& audio() { return audio_; }
    Physics& physics() { return physics_; }

    // --- routines (used by Component) -----------------------------------------------------
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    std::size_t RoutineCount() const { return routines_.size(); }

    /// Changes whenever an object is re-parented or a rigid body added or destroyed: the body a
    /// collider belongs to and the parents its box is made through may be kept until it changes.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

private:
    friend class GameObject;
    void Awaken(Component& component);
    void EnableIfLive(Component& component);
    void DisableIfEnabled(Component& component);
    void MarkForDestroy(GameObject& object);
    void FinishDestroy(GameObject& object);
    void DestroyPending();
    void ApplySceneLoad(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    void RunRoutines();
    void RunRoutinesAfterPhysicsStep();
    template <typename F>
    void ForEachLiveComponent(F&& call);

    // Per phase, the components that override it, by frame order. A walk goes over the list as
    // it stood when the walk began: one removed meanwhile leaves a hole (filled in before the
    // next walk), one added or moved is listed once no walk is under way.
    enum Phase : std::size_t { kStartPhase, kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase, kGuiPhase, kPhaseCount };
    struct PhaseEntry {
        FrameOrder order;
        Component* component;
    };
    static bool Lists(const Component& c, Phase phase);
    FrameOrder OrderOf(const Component& c) const;
    void List(Component& c);
    void Relist(Component& c);
    void Unlist(Component& c, Phase phase);
    void Unlist(Component& c);
    template <typename F>
    void WalkPhase(Phase phase, F&& call);
    /// Removes an object from its scene; during a walk it is kept until the walk ends.
    void Release(GameObject& object);

    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        std::unique_ptr<RoutineRunner> runner;
    };

    Paths paths_;
    Resources resources_;
    Preferences preferences_;
    Device device_;
    Permissions permissions_;
    QualitySettings quality_;
    AudioMixer audio_;
    Physics physics_;
    TimeState time_;
    LoopClock loopClock_;

    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::pair<std::string, LoadSceneMode>> pendingLoads_;

    int buildDepth_ = 0;
    std::vector<Handle<Component>> pendingAwake_;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::vector<Handle<Component>> pendingComponentDestroy_;
    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::array<std::vector<PhaseEntry>, kPhaseCount> phaseLists_;
    std::array<bool, kPhaseCount> phaseHoles_{};
    int walking_ = 0;
    std::vector<std::weak_ptr<Component>> waitingToList_;
    std::vector<std::shared_ptr<GameObject>> releasedDuringWalk_;
    // The snapshots an activation change walks, one per depth of the walk down the hierarchy.
    ScratchLists<std::shared_ptr<Component>> componentSnapshots_;
    ScratchLists<GameObject*> childSnapshots_;
    std::uint64_t lastComponentOrder_ = 0;
    std::uint64_t lastObjectOrder_ = 0;
    std::uint64_t lastSceneOrder_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool applicationPaused_ = false;
};

}  // namespace engine
