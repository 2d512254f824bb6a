/** @file menu_scene.cpp Builder of the menu scene. */
#include "car/look/places/menu_scene.h"

#include "car/look/effects/clouds_settings_observer.h"
#include "car/look/effects/fog_settings_observer.h"
#include "car/look/effects/shader_details_observer.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/car_place_level_up_controller.h"
#include "car/look/places/car_place_show_only_controller.h"
#include "car/look/places/car_place_showcase_controller.h"
#include "car/look/places/claim_place_controller.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "car/look/places/prerender_race_car_place_controller.h"
#include "car/look/places/series_races_car_place_controller.h"
#include "car/look/places/test_drive_car_place_controller.h"

namespace MenuScene {

// Sets up the menu scene in two stages: Register gives the engine the scene's name and builder,
// and Build creates the objects when it is called. Each car place gets an object of its own,
// because a place parents its car to that object. The references returned by AddComponent are used
// at once to fill in the clouds and the environment targets.
void Register(engine::Engine& engine) {
    PrerenderRaceCarPlaceController::RegisterTemplate(engine);
    engine.RegisterScene(kName, Build);
}

void Build(engine::Engine& e, engine::Scene&) {
    {
        auto& effects = e.CreateObject("SceneEffects");
        effects.AddComponent<FogSettingsObserver>();
        effects.AddComponent<ShaderDetailsObserver>();
        auto& clouds = effects.AddComponent<CloudsSettingsObserver>();
        // The clouds are a separate object that the observer reaches through a handle, so it has
        // to be created and listed here.
        clouds.clouds.push_back(e.CreateObject("Clouds").GetHandle());

        e.CreateObject("GarageCarPlace").AddComponent<CarPlaceController>();
        auto& showOnly = e.CreateObject("ShowOnlyCarPlace").AddComponent<CarPlaceShowOnlyController>();
        // The order here sets the indices for ChangeTarget: 0 is EnvironmentGarage and 1 is
        // EnvironmentStreet. The place isn't moved under either yet; as currentTarget starts at 0,
        // the first SwitchTarget goes to index 1.
        for (const char* name : {"EnvironmentGarage", "EnvironmentStreet"})
            showOnly.targets.push_back(e.CreateObject(name).GetHandle());
        e.CreateObject("LevelUpCarPlace").AddComponent<CarPlaceLevelUpController>();
        e.CreateObject("ShowcaseCarPlace").AddComponent<CarPlaceShowcaseController>();
        // This controller destroys every child of its object when it cleans up, so nothing that
        // must outlive a claim may be parented there.
        e.CreateObject("ClaimCarPlace").AddComponent<ClaimPlaceController>();
        e.CreateObject("MapMenuCarPlace").AddComponent<MapMenuCarPlaceController>();
        e.CreateObject("TestDriveCarPlace").AddComponent<TestDriveCarPlaceController>();
        e.CreateObject("DonutsCarPlace").AddComponent<DonutsCarPlaceController>();
        e.CreateObject("DriftTrainsCarPlace").AddComponent<DriftTrainsCarPlaceController>();
        e.CreateObject("TimeTrialsCarPlace").AddComponent<TimeTrialsCarPlaceController>();
        e.CreateObject("CrowdRacesCarPlace").AddComponent<CrowdRacesCarPlaceController>();
        e.CreateObject("DragRacersCarPlace").AddComponent<DragRacersCarPlaceController>();
    }
}

}  // namespace MenuScene
