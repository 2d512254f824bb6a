/** @file car.h The car model: a tree of scene objects built from a car record. */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/look/car_layout.h"
#include "car/look/car_material_type.h"
#include "car/look/car_visual_settings.h"
#include "core/event_dispatcher.h"
#include "core/live_component.h"
#include "engine/game_object.h"
#include "engine/material.h"
#include "profile/car_data.h"

class CarControl;
class CarWheel;

/// Built by `Compile`: the body (the first element), the external parts, four wheels, glass,
/// plate, lights, shadows and exhaust effects under one scene object, then the extra
/// `components`. The car is an event dispatcher of its own: the light, smoke, gear-shift and
/// nitro events switch its objects. Destroying the car frees everything it made.
class Car : public Events::EventDispatcher {
public:
    static constexpr const char* kGhostKeyword = "GHOST";
    static constexpr float kGhostAlpha = 0.35f;

    /// Keeps a copy of the record.
    Car(const DataModel::CarData& data, const CarVisualSettings& settings = {});
    Car(const Car&) = delete;
    Car& operator=(const Car&) = delete;
    ~Car() override;

    std::shared_ptr<DataModel::CarData> carData;
    /// A copy: a settings record shared between cars changes none of them afterwards.
    CarVisualSettings carDefaultSettings;
    /// Set by a race kind when it adds its driving components; none before.
    CarControl* controlComp = nullptr;
    std::string SceneObjectName = "Car";
    /// Extra components added after assembly (wheel controllers, colliders).
    std::vector<engine::Handle<engine::Component>> components;

    /// Builds the scene objects; a second call rebuilds them.
    void Compile();
    bool IsCompiled() const { return static_cast<bool>(root_); }
    /// Sets the parent of the car's scene object (none: the scene root).
    void Parent(engine::GameObject* parent);
    engine::GameObject* gameObject() const { return root_.Get(); }
    engine::Transform* transform() const { return root_ ? &root_->transform() : nullptr; }
    /// Deactivates and destroys the scene object and drops every material and texture.
    void Destroy();

    // --- what a built car holds -----------------------------------------------------------
    const CarLayout& layout() const { return layout_; }
    engine::GameObject* body() const { return body_.Get(); }
    std::vector<engine::GameObject*> elements() const;
    std::vector<engine::GameObject*> wheels() const;
    /// Each wheel object in the order `wheels` lists them, without building the list (steering
    /// and spin are set every frame).
    template <typename F>
    void ForEachWheel(F&& f) const {
        if (const engine::GameObject* root = wheelsRoot_.Get()) root->ForEachChild(f);
    }
    std::shared_ptr<engine::Material> GetMaterial(DataModel::MaterialType type) const;
    const std::string& plateText() const { return plateText_; }
    std::shared_ptr<engine::Texture2D> vinylTexture(DataModel::VinylTargetType target) const;
    /// Every material and texture the car made (for checks that nothing is left behind).
    std::vector<std::weak_ptr<engine::Asset>> OwnedAssets() const;
    bool frontLightsOn() const { return frontOn_; }
    bool brakeLightsOn() const { return brakeOn_; }
    bool parkingLightsOn() const { return parkingOn_; }
    bool idleSmokeOn() const { return idleSmokeOn_; }
    bool tyreSmokeOn() const { return tyreSmokeOn_; }
    bool nitroOn() const { return nitroOn_; }

    // --- rebuilds from the record ----------------------------------------------------------
    void ApplyColor(CarMaterialType type);
    void UpdateBodyPaintType();
    void UpdateDecorPaintType();
    void ApplyNewElement(DataModel::ExternalPartType type);
    void UpdateWheelsParams();
    void UpdateCarNumber();
    /// Merges the vinyls anew (through the cache when the settings ask for it).
    void RecreateVinyls(bool useCache);
    /// Glass, then body: merges the target's vinyls and writes the cache file, or deletes the
    /// file when the target has none.
    void CacheVinylTextures();
    /// Sets the front wheels' steering (degrees).
    void SetSteerAngle(float degrees);
    /// Sets how far every wheel has rolled (degrees about its axle).
    void SetWheelSpin(float degrees);
    /// `SetSteerAngle` then `SetWheelSpin`, in one pass over the wheels (the race sets both
    /// every step).
    void SetSteerAndSpin(float steerDegrees, float spinDegrees);
    /// The material of a vinyl target and its resolution.
    std::shared_ptr<engine::Material> VinylMaterial(DataModel::VinylTargetType target) const;
    int VinylResolution(DataModel::VinylTargetType target) const;
    /// Puts a texture on a vinyl target (the edit cycle of the car place).
    void SetVinylTexture(DataModel::VinylTargetType target, std::shared_ptr<engine::Texture2D> texture);

    /// Shows or hides the lights, exhaust and effect objects from the state and the user
    /// settings (Part of the settings' readers).
    void RefreshSwitches();

protected:
    /// For kinds that keep the caller's record itself.
    Car(std::shared_ptr<DataModel::CarData> data, const CarVisualSettings& settings);
    virtual void OnCompiled() {}
    std::string Owner() const;

private:
    void BuildMaterials();
    void BuildElements();
    void BuildElement(const DataModel::ExternalPartData& part);
    void BuildWheels();
    void BuildLights();
    void BuildShadows();
    void BuildEffects();
    void ListenToOwnEvents();
    void ApplyVisualMode();
    std::string PartIdOf(DataModel::ExternalPartType type) const;
    std::shared_ptr<engine::Material> ElementMaterial(DataModel::ExternalPartType type) const;
    std::shared_ptr<engine::Texture2D> MergeVinyls(DataModel::VinylTargetType target, bool useCache);
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name);

    void OnBrakeLight(Events::Event& e);
    void OnFrontLight(Events::Event& e);
    void OnParkingLight(Events::Event& e);
    void OnIdleSmoke(Events::Event& e);
    void OnSmokePlay(Events::Event& e);
    void OnNitroActive(Events::Event& e);
    void OnGearShift(Events::Event& e);
    /// `f` on each child of `parent` as `children()` lists them, listed first because `f` may
    /// switch objects on and off; the lists stack in `childLists_`, so nothing is allocated once
    /// it has grown.
    template <typename F>
    void ForEachListedChild(engine::GameObject& parent, F&& f);

    CarLayout layout_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<engine::GameObject> body_;
    engine::Handle<engine::GameObject> wheelsRoot_;
    std::map<DataModel::MaterialType, std::shared_ptr<engine::Material>> materials_;
    std::shared_ptr<engine::Material> shadowMaterial_;
    std::shared_ptr<engine::Texture2D> plateTexture_;
    std::map<DataModel::VinylTargetType, std::shared_ptr<engine::Texture2D>> vinylTextures_;
    std::string plateText_;
    bool frontOn_ = true;
    bool brakeOn_ = true;
    bool parkingOn_ = true;
    bool idleSmokeOn_ = false;
    bool tyreSmokeOn_ = false;
    bool nitroOn_ = false;
    bool listening_ = false;
    std::vector<engine::GameObject*> childLists_;
    // The wheel objects and their wheels, set every step: kept while the wheels' object is the
    // same and no object has changed its parent (which is how children come and go); a wheel
    // destroyed since is skipped, as the children walk skips it.
    struct KeptWheel {
        engine::GameObject* object = nullptr;
        std::weak_ptr<engine::GameObject> alive;
        LiveComponent<CarWheel> wheel;
    };
    std::vector<KeptWheel> keptWheels_;
    std::weak_ptr<engine::GameObject> keptWheelsRoot_;
    engine::GameObject* keptWheelsObject_ = nullptr;
    std::uint64_t keptWheelsAt_ = 0;
    /// The kept wheels, listed anew when they may have changed (an engine runs); false without
    /// a wheels object.
    bool KeepWheels();
};
