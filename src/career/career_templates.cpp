/** @file career_templates.cpp The map hub's template, the series race panels and the menu scene's managed objects. */
#include "career/career_templates.h"

#include <memory>

#include "cameras/menu_camera.h"
#include "car/look/places/menu_scene.h"
#include "career/map_arena_screen_context.h"
#include "career/map_arena_screen_controller.h"
#include "career/map_scene_manager.h"
#include "career/splash_screen_series_race.h"
#include "core/resources_manager.h"
#include "economy/recipient_reserved_prizes_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/screens/brake/brake_templates.h"
#include "ui/shell_builder.h"

namespace CareerTemplates {

namespace {

using engine::GameObject;
namespace ui = engine::ui;
namespace sb = ShellBuilder;
using Kind = MapSceneManagerItemType;

template <typename Method>
void HubButton(GameObject& parent, const std::string& label, engine::Handle<MapArenaScreenController> hub, Method method) {
    ui::AddButton(parent, label, label).onClick.AddListener([hub, method] {
        if (hub) (hub.Get()->*method)();
    });
}

void Hub(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<MapArenaScreenContext>());
    GameObject& crates = ui::AddPanel(root, "Crates");
    std::vector<engine::Handle<GameObject>> anchors;
    for (int i = 0; i < MapArenaScreenController::kCrateSlots; ++i)
        anchors.push_back(ui::AddPanel(crates, "CrateSlot" + std::to_string(i + 1)).GetHandle());
    auto& hub = root.AddComponent<MapArenaScreenController>();
    hub.crateAnchors = anchors;
    root.AddComponent<RecipientReservedPrizesController>();
    const auto self = hub.GetHandle<MapArenaScreenController>();

    sb::BoundLabel(root, "Season", "SeasonTitle");
    GameObject& resources = ui::AddPanel(root, "Resources");
    // Silver and gold are on the top panel.
    sb::BoundLabel(resources, "Cups", "CupsText", "Cups {0}");

    GameObject& car = ui::AddPanel(root, "Car");
    sb::BoundLabel(car, "Name", "CarName");
    sb::BoundLabel(car, "Class", "CarClassText", "class {0}");
    sb::BoundLabel(car, "Stars", "CarStarsText", "stars {0}");
    sb::BoundLabel(car, "Owned", "CarOwnedText");
    GameObject& cog = ui::AddPanel(car, "CogPanel");
    sb::BoundLabel(cog, "Cog", "Cog", "cog {0}");
    sb::ShowWhile(car, cog, "IsShowCog");
    HubButton(car, "Previous car", self, &MapArenaScreenController::OnPrevCar);
    HubButton(car, "Next car", self, &MapArenaScreenController::OnNextCar);

    GameObject& races = ui::AddPanel(root, "Races");
    HubButton(races, "Race", self, &MapArenaScreenController::OnClickStartSettingsRace);
    HubButton(races, "Selected race", self, &MapArenaScreenController::OnClickStartSelectedRace);
    HubButton(races, "RaceSettings", self, &MapArenaScreenController::OnClickRaceSettings);

    GameObject& modes = ui::AddPanel(root, "Modes");
    HubButton(modes, "Select race", self, &MapArenaScreenController::OnClickStartRace);
    HubButton(modes, "Challenges", self, &MapArenaScreenController::OnClickStartChallenge);
    HubButton(modes, "Tournaments", self, &MapArenaScreenController::OnClickStartTournament);
    HubButton(modes, "Championship", self, &MapArenaScreenController::OnClickChampionship);
    HubButton(modes, "Racing map", self, &MapArenaScreenController::OnClickRacingMap);
    HubButton(modes, "Car list", self, &MapArenaScreenController::OnClickCarlist);
    HubButton(modes, "Garage", self, &MapArenaScreenController::OnClickIntermediateGarage);
    HubButton(modes, "Free ride", self, &MapArenaScreenController::OnFreeRide);
    HubButton(modes, "BrakeRace", self, &MapArenaScreenController::OnClickBrakeRace);
    HubButton(modes, "BrakeChallenge", self, &MapArenaScreenController::OnClickBrakeChallenge);
    HubButton(modes, "Leader board", self, &MapArenaScreenController::OnClickLeaderBoardFromServer);

    GameObject& debug = ui::AddPanel(root, "Debug");
    HubButton(debug, "Debug resources", self, &MapArenaScreenController::OnClickDebugResources);
    HubButton(debug, "Debug win", self, &MapArenaScreenController::OnClickDebugWin);
    HubButton(debug, "Debug lose", self, &MapArenaScreenController::OnClickDebugLose);
    HubButton(debug, "Debug track", self, &MapArenaScreenController::OnDebugTrackClick);
    sb::ShowWhile(root, debug, "IsDebug");

    GameObject& bars = ui::AddPanel(root, "Bars");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/TopPanel");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NavigationPanel");
}

void Managed(GameObject& object, std::vector<Kind> kinds) {
    object.AddComponent<MapSceneManagerItemController>().screenTypes = std::move(kinds);
}

}  // namespace

void Register() {
    ui::RegisterTemplate(MapArenaScreenController::kTemplatePath, Hub);
    SplashScreenSeriesRace::RegisterTemplates();
}

void RegisterMenuScene(engine::Engine& engine) {
    engine.RegisterScene(MenuScene::kName, [](engine::Engine& e, engine::Scene& scene) {
        MenuScene::Build(e, scene);
        // Which screens show which of the scene's places.
        const std::vector<std::pair<const char*, std::vector<Kind>>> places{
            {"MapMenuCarPlace", {Kind::MAP}},
            {"GarageCarPlace", {Kind::GARAGE_VIEW, Kind::GARAGE_EDIT}},
            {"ShowcaseCarPlace", {Kind::GARAGE_UNCLAIMED}},
            {"ClaimCarPlace", {Kind::CLAIM}},
            {"LevelUpCarPlace", {Kind::GARAGE_CAR_LEVELUP}},
            {"TestDriveCarPlace", {Kind::TESTDRIVE}},
            {"DonutsCarPlace", {Kind::DONUTS, Kind::DONUTS_AUTORACE}},
            {"DriftTrainsCarPlace", {Kind::DRIFT_TRAINS}},
            {"TimeTrialsCarPlace", {Kind::TIME_TRIALS}},
            {"CrowdRacesCarPlace", {Kind::CROWD_RACES}},
            {"DragRacersCarPlace", {Kind::DRAG_RACERS}},
            {"EnvironmentStreet", {Kind::MAP, Kind::GARAGE_VIEW, Kind::GARAGE_UNCLAIMED}},
        };
        for (const auto& [name, kinds] : places)
            if (GameObject* object = e.Find(name)) Managed(*object, kinds);
        BrakeTemplates::BuildMenuSceneItem(e);
        auto& camera = e.CreateObject("MenuCamera");
        camera.AddComponent<MenuCamera>();
        e.CreateObject("MapSceneManager").AddComponent<MapSceneManager>();
    });
}

}  // namespace CareerTemplates
