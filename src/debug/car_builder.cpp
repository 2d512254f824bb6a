/** @file car_builder.cpp Builds one car of a chosen car configuration under itself. */
#include "debug/car_builder.h"

#include "car/look/car_parts.h"
#include "car/look/car_visual_settings.h"
#include "car/look/garage_car.h"
#include "car/look/garage_car_wheels_controller.h"
#include "core/scene_object_extensions.h"
#include "engine/game_object.h"
#include "garage/rules/car_utils.h"
#include "state/game_settings.h"
#include "state/global_data.h"

// Builds a configured car as a child of this object for inspection, with OnValidate first filling
// in global settings and configurations where none exist. CreateCar turns the configuration into a
// record, compiles the car and attaches a wheels controller. ChangeWheelsLod later works through
// that controller's handle, and Clear undoes the build.
void CarBuilder::OnValidate() {
    if (!GlobalData::GameSettings) {
        auto settings = std::make_shared<GameSettings>();
        settings->CarShadowMode = CarShadowSettingsMode::Best;
        settings->ShaderDetails = ShaderDetailsType::Best;
        settings->CarLightMode = CarLightSettingsMode::High;
        GlobalData::GameSettings = settings;
    }
    if (!GlobalData::Configurations) GlobalData::LoadConfigurations(false, true);
}

void CarBuilder::CreateCar(int bodyLod) {
    if (!carConfig) return;
    const auto record = CarUtils::GenerateCar(*carConfig);
    // A missing configuration or record returns early and leaves the current car as it was.
    if (!record) return;
    CarVisualSettings settings;
    settings.isCreateVinylCache = false;
    settings.defaultSteerAngle = 25;
    settings.idleSmoke = true;
    settings.carLightType = CarLightTypes::All;
    settings.carLightMode = CarLightMode::All;
    auto car = std::make_shared<GarageCar>(*record, settings);
    // Set ahead of Compile so that the build can take it into account.
    car->bodyLod = bodyLod;
    car->Compile();
    car->Parent(&gameObject());
    if (engine::GameObject* root = car->gameObject()) {
        auto& wheels = root->AddComponent<GarageCarWheelsController>();
        wheels_ = wheels.GetHandle<GarageCarWheelsController>();
        // The car lists the controller among its components, while wheels_ keeps a typed handle
        // for ChangeWheelsLod.
        car->components.push_back(wheels.GetHandle());
    }
    currentCar = car;
}

void CarBuilder::ChangeWheelsLod(int level) {
    GarageCarWheelsController* wheels = wheels_.Get();
    if (!wheels) return;
    // Only level 0 selects the detailed wheels; levels 1, 2 and so on all give the simpler ones.
    const bool detailed = level == 0;
    // A lambda cannot name itself, so it receives itself as an argument to recurse. The walk
    // covers the controller's object and all its descendants, so wheels are found at any depth.
    auto walk = [detailed](auto& self, engine::GameObject& object) -> void {
        if (auto* wheel = object.GetComponent<CarWheel>()) wheel->SwitchLOD(detailed);
        for (engine::GameObject* child : object.children()) self(self, *child);
    };
    walk(walk, wheels->gameObject());
}

// Removes the child objects, then drops the car and the handle. With the handle empty,
// ChangeWheelsLod does nothing until the next CreateCar.
void CarBuilder::Clear() {
    SceneObjectExtensions::DestroyImmediateChildren(&gameObject());
    currentCar.reset();
    wheels_ = {};
}

void CarBuilder::OnDestroy() { Clear(); }
