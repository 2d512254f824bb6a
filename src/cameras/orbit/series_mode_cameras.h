/** @file series_mode_cameras.h The five series-mode menu cameras, each a handle on its orbit behaviour. */
#pragma once

#include <optional>
#include <string>

#include "cameras/orbit/camera_series_behaviour.h"
#include "core/singleton.h"
#include "engine/game_object.h"
#include "engine/handle.h"

/// Drives the `CameraSeriesBehaviour` on its object, off whenever the camera was just enabled;
/// an autorace stops it to play its own shots with the same camera.
template <typename T>
class SeriesModeCamera : public Singleton<T> {
public:
    // Stays empty when Awake finds no behaviour on the object; every method here then does
    // nothing.
    engine::Handle<CameraSeriesBehaviour> currentAnimation;

    // On an inactive object the behaviour is only switched on and the name is not passed along, so
    // the caller has to ask again once the object is active.
    void RotateToTypeId(const std::optional<std::string>& settingsName) {
        auto* behaviour = currentAnimation.Get();
        if (!behaviour) return;
        behaviour->SetEnabled(true);
        if (this->gameObject().activeInHierarchy()) behaviour->RotateToTypeId(settingsName);
    }
    // Switches the behaviour off but keeps the handle, so a later RotateToTypeId can start it
    // again.
    void StopAnimationRotation() {
        if (auto* behaviour = currentAnimation.Get()) behaviour->SetEnabled(false);
    }

protected:
    void Awake() override {
        Singleton<T>::Awake();
        auto* behaviour = this->gameObject().template GetComponent<CameraSeriesBehaviour>();
        if (!behaviour) return;
        currentAnimation = behaviour->template GetHandle<CameraSeriesBehaviour>();
        // An asset assigned beforehand wins over the built-in one.
        if (!behaviour->rig.asset) behaviour->rig.asset = GarageCameraConfig::LoadBuiltIn(T::kSettingsPath);
    }
    void OnEnable() override {
        // Keeps an orbit left on by the last visit from resuming by itself; it waits for
        // RotateToTypeId.
        if (auto* behaviour = currentAnimation.Get()) behaviour->SetEnabled(false);
    }
};

// This and the classes below differ only in the resource that Awake loads; passing themselves as T
// gives each its own singleton.
class CrowdRacesCamera : public SeriesModeCamera<CrowdRacesCamera> {
public:
    static constexpr const char* kSettingsPath = "Cameras/CrowdRaces";
};
class DragRacersCamera : public SeriesModeCamera<DragRacersCamera> {
public:
    static constexpr const char* kSettingsPath = "Cameras/DragRacers";
};
class DriftTrainsCamera : public SeriesModeCamera<DriftTrainsCamera> {
public:
    static constexpr const char* kSettingsPath = "Cameras/DriftTrains";
};
class TimeTrialsCamera : public SeriesModeCamera<TimeTrialsCamera> {
public:
    static constexpr const char* kSettingsPath = "Cameras/TimeTrials";
};
class DonutsAutoraceCamera : public SeriesModeCamera<DonutsAutoraceCamera> {
public:
    static constexpr const char* kSettingsPath = "Cameras/DonutsAutorace";
};
