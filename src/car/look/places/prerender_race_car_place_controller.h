/** @file prerender_race_car_place_controller.h The pre-start picture of a race: its cars staged by a preset and painted from above. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "car/look/garage_car.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "profile/car_data.h"

/// Lives on the spawner template "Prefabs/PrerenderSpawners/Prerender".
class PrerenderRaceCarPlaceController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/PrerenderSpawners/{0}";
    static constexpr const char* kTemplateName = "Prerender";
    static constexpr const char* kCacheKey = "SplashScreenshot";
    static constexpr float kShotDelay = 0.1f;
    static constexpr int kPictureSize = 512;

    /// One car's spot, in metres from the picture's centre (x right, z ahead).
    struct Slot {
        float x = 0;
        float z = 0;
    };
    /// The player's slot first, then the rivals'.
    struct Preset {
        std::string name;
        std::vector<Slot> slots;
        float metresAcross = 16;
    };
    static const std::vector<Preset>& Presets();
    /// The preset of the name; an unknown name logs and gives the first.
    static const Preset& FindPreset(const std::string& name);

    /// Set by the race controller: clears its cars before the shot, and gives the race's start time.
    struct Hooks {
        std::function<void()> clearCars;
        std::function<float()> getStartTime;
    };
    static inline Hooks hooks;

    engine::Handle<engine::Camera> camera;
    std::vector<std::shared_ptr<GarageCar>> stagedCars;
    /// The start time the race controller gave for the last shot.
    float startTime = 0;

    /// Stages the player's car and the rivals' at the preset's slots (rivals past the slots are
    /// left out), paints them from above after kShotDelay seconds into the object cache under
    /// kCacheKey and removes them.
    engine::Routine Shot(std::shared_ptr<DataModel::CarData> player, std::vector<std::shared_ptr<DataModel::CarData>> rivals,
                         std::string preset);

    /// The same with the race's cars, the player's first (the race side picks them).
    engine::Routine Shot(std::vector<std::shared_ptr<DataModel::CarData>> cars, std::string preset);

    /// Registers the spawner template.
    static void RegisterTemplate(engine::Engine& engine);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Clear();
    const Preset* shooting_ = nullptr;
    int renderer_ = 0;
};
