/** @file race_camera.h The race camera: one current module places the track scene's camera. */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "car/drive/race_type.h"
#include "core/singleton.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"
#include "race/screens/camera/race_camera_config_asset.h"
#include "race/screens/camera/race_camera_module.h"
#include "race/screens/camera/race_camera_target.h"

class CarControl;
namespace engine {
class Camera;
}

/// Lives on the object of the track scene's main camera. Modules are made current only through
/// `SetActiveModule` and `StopCurrentModule`; a switch takes the old module's last pose first,
/// so the new one starts from what was shown. Every module routine runs on this component.
class RaceCamera : public Singleton<RaceCamera> {
public:
    static constexpr int kModuleCount = 14;

    /// The authored configuration; none: the built-in resource. Tells the car sounds how to find
    /// the camera's distances.
    explicit RaceCamera(std::shared_ptr<const RaceCameraConfigAsset> authored = nullptr);

    /// Stops every routine on the camera, clears following, stores the race type, chooses the
    /// settings entry and adds the follow module of the type unless one is there already.
    void Initialize(RaceType type);
    /// A restart: stops routines and the current module, makes the working copy again from the
    /// authored configuration, then `Initialize` with the stored type.
    void Reset();

    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules)
            if (auto* found = dynamic_cast<T*>(m.get())) return found;
        return nullptr;
    }
    /// Stops the current module, then starts the first module of kind T (none when absent).
    template <typename T>
    T* SetActiveModule() {
        StopCurrentModule();
        T* next = GetModule<T>();
        currentModule = next;
        if (next) next->Start();
        return next;
    }
    void StopCurrentModule();
    void SetParameters(const engine::Vector3& position, const engine::Quaternion& rotation, float fov);
    void ApplyParameters();
    /// The on-hood view and back.
    void SwitchRaceSettingsInRace();
    /// The tutorial race's camera steps by trigger id (0, 22, 55; others do nothing): edits of
    /// the current settings entry, which hold for the rest of the race, taken at once by the
    /// during-race module (`switchModule`: made current first).
    void TutorialRaceSettings(int id, bool switchModule);
    /// The tutorial module made current and placed ahead of the car.
    void TutorialCamera(float distance, const engine::Vector3& offset);

    bool IsFollowing() const { return isFollowing_; }
    void SetFollowing(bool following) { isFollowing_ = following; }
    RaceCameraRaceSettings& RaceSettings() const { return *raceSettings; }
    RaceCameraModule* CurrentModule() const { return currentModule; }
    /// The field of view that looks on this screen as f looks on 16:9.
    float FitFov(float f) const;

    std::shared_ptr<const RaceCameraConfigAsset> asset;
    std::shared_ptr<RaceCameraConfigAsset> assetDirty;
    /// The player's car: its `CarControl`, or its scene object.
    RaceCameraTarget target;
    RaceType raceType = RaceType::Regular;
    /// An entry of `assetDirty`: edits to it are seen by every module at once.
    std::shared_ptr<RaceCameraRaceSettings> raceSettings;
    std::array<float, 32> layerCullDistances = DefaultCullDistances();
    std::vector<std::unique_ptr<RaceCameraModule>> modules;
    RaceCameraModule* currentModule = nullptr;
    engine::Camera* camera = nullptr;
    engine::Vector3 position;
    engine::Quaternion rotation;
    float fov = 30;

    static std::array<float, 32> DefaultCullDistances();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MakeWorkingCopy();
    std::shared_ptr<RaceCameraRaceSettings> ChooseSettings(const char* name) const;

    bool isFollowing_ = false;
    // Until a module or SetParameters gives a pose the camera keeps its scene pose.
    bool hasPose_ = false;
};
