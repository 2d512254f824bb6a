/** @file career_templates.cpp The map hub's template, the series race panels and the menu scene's managed objects. */
#include "career/quest_missions_controller.h"
#include "career/career_templates.h"

#include <memory>

#include "audio/audio_controller_idle_loops.h"
#include "audio/swipe_sound_controller.h"
#include "cameras/menu_camera.h"
#include "cameras/orbit/car_level_up_camera.h"
#include "cameras/orbit/claim_camera.h"
#include "cameras/orbit/garage_edit_camera.h"
#include "cameras/orbit/garage_view_camera.h"
#include "cameras/orbit/series_mode_cameras.h"
#include "cameras/orbit/showcase_camera.h"
#include "cameras/orbit/wobble_mode_cameras.h"
#include "cameras/paths/camera_paths_scene.h"
#include "car/look/effects/blur_vig.h"
#include "car/look/places/menu_scene.h"
#include "campaign/map_arena_path_to_glory.h"
#include "career/challenge_progress_crate_panel_controller.h"
#include "career/autorace_templates.h"
#include "career/button_free_ride_controller.h"
#include "career/button_race_settings_controller.h"
#include "career/buttons_career_controller.h"
#include "career/main_menu_screen.h"
#include "career/map_arena_screen_context.h"
#include "career/map_arena_screen_controller.h"
#include "career/select_challenge_dialog_controller.h"
#include "career/select_race_dialog_controller.h"
#include "career/select_race_map_controller.h"
#include "career/select_race_only_dialog_controller.h"
#include "career/select_race_type_button_controller.h"
#include "career/select_race_with_info_dialog_controller.h"
#include "career/select_race_with_start_button_dialog_controller.h"
#include "career/splash_screen_series_race.h"
#include "competition/button_tournaments_controller.h"
#include "competition/championship_path_to_glory_button.h"
#include "competition/leagues/league_panel_controller.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "economy/missions/watch_rewarded_video_button.h"
#include "economy/crate_crown_slot_controller.h"
#include "economy/crates_static_panel.h"
#include "economy/currency_panel_controller.h"
#include "economy/recipient_reserved_prizes_controller.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_selection_donuts_controller.h"
#include "garage/screens/testdrive_controller.h"
#include "race/kinds/donuts_scene.h"
#include "race/quick_race_launcher.h"
#include "race/screens/brake/brake_templates.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace CareerTemplates {

namespace {

using engine::GameObject;
namespace ui = engine::ui;
namespace sb = ShellBuilder;
using Kind = MapSceneManagerItemType;

// Adds a button that calls a method of the hub. The one label serves as both texts of AddButton,
// and the method's type is deduced, so any hub method callable without arguments fits. The click
// goes through the handle and does nothing once the hub is gone.
template <typename Method>
void HubButton(GameObject& parent, const std::string& label, engine::Handle<MapArenaScreenController> hub, Method method) {
    ui::AddButton(parent, label, label).onClick.AddListener([hub, method] {
        if (hub) (hub.Get()->*method)();
    });
}

/// The panel over a part of the hub: the middle stays free for the 3D view and its taps.
GameObject& Strip(GameObject& panel, ui::Vector2 min, ui::Vector2 max) {
    // Anchors are fractions of the parent: {0.85, 0.2} to {1, 0.8} takes the last 15% of the width
    // and the middle 60% of the height. The panel must already have a RectTransform, as it is used
    // without a test.
    auto* rect = panel.GetComponent<ui::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    return panel;
}

/// The count that follows a marked button, shown while its flag is set.
void Marker(GameObject& parent, const std::string& name, const std::string& count, const std::string& shown) {
    // The label is named after the button, so "Cards" gives "CardsMarker". The count and the flag
    // are names of view model properties, matched as text: a property renamed in the context has
    // to be renamed here too.
    ui::Text& label = sb::BoundLabel(parent, name + "Marker", count);
    sb::ShowWhile(parent, label.gameObject(), shown);
}

/// The selected car's blueprints, upgrade and card slots.
void UpgradeInfo(GameObject& car, MapArenaScreenController& hub) {
    sb::BoundLabel(car, "Blueprints", "BlueprintDescription", "blueprints {0}");
    sb::BoundLabel(car, "Upgrade", "UpgradeProgressText", "upgrade {0}");
    GameObject& slots = ui::AddPanel(car, "Slots");
    // Both lists grow by one in each round, so slotsBg[i] and slotsLv[i] belong to the same panel,
    // "Slot" followed by i + 1. Anything that skips one of the two shifts the pairs.
    for (int i = 0; i < 6; ++i) {
        GameObject& slot = ui::AddPanel(slots, "Slot" + std::to_string(i + 1));
        hub.slotsBg.push_back(ui::AddImage(slot, "Background", false).GetHandle<ui::Image>());
        hub.slotsLv.push_back(ui::AddLabel(slot, "Level").GetHandle<ui::Text>());
    }
}

/// The first object of that name under the root, depth first.
engine::Handle<GameObject> Named(GameObject& root, const std::string& name) {
    // The root's own name is not looked at. A child is tested before its descendants, and its
    // whole subtree before the next sibling, so of several objects with one name the first in that
    // order wins.
    for (GameObject* child : root.children()) {
        if (child->name() == name) return child->GetHandle();
        if (auto found = Named(*child, name)) return found;
    }
    // An empty handle stands for no match; in the recursion it sends the loop above on to the next
    // sibling.
    return {};
}

// Collects the components of one type below the root, in the same order as Named and without the
// root itself. It takes what GetComponent returns, one per object. The results are plain pointers,
// meant for use at once while the tree stands.
template <typename T>
std::vector<T*> ComponentsUnder(GameObject& root) {
    std::vector<T*> found;
    for (GameObject* child : root.children()) {
        if (auto* c = child->GetComponent<T>()) found.push_back(c);
        for (T* deeper : ComponentsUnder<T>(*child)) found.push_back(deeper);
    }
    return found;
}

// Builds the whole hub under the root. The order carries meaning: the crate anchors come before
// the controllers that receive them, the hub controller before the buttons that hold its handle,
// and the bars before the prize flights look up their targets in them.
void Hub(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<MapArenaScreenContext>());
    GameObject& crates = Strip(ui::AddPanel(root, "Crates"), {0.85f, 0.2f}, {1, 0.8f});
    // Filled in slot order and given to both the hub and the prize controller, so an index means
    // the same slot to both.
    std::vector<engine::Handle<GameObject>> anchors;
    for (int i = 0; i < MapArenaScreenController::kCrateSlots; ++i)
        anchors.push_back(ui::AddPanel(crates, "CrateSlot" + std::to_string(i + 1)).GetHandle());
    GameObject& crown = ui::AddPanel(crates, "CrownCrate");
    GameObject& statics = Strip(ui::AddPanel(root, "CratesStatic"), {0.2f, 0.15f}, {0.8f, 0.25f});
    auto& panel = statics.AddComponent<CratesStaticPanel>();
    std::vector<engine::Handle<GameObject>> staticAnchors;
    // One anchor for each type, in the order of kTypes. The lines below pick the first four by
    // position as silver, gold, crown and magic, so the array needs at least four entries, and its
    // order and these indexes must change together.
    for (const char* type : CratesStaticPanel::kTypes)
        staticAnchors.push_back(ui::AddPanel(statics, std::string("Crate_") + type).GetHandle());
    panel.silverParent = staticAnchors[0];
    panel.goldParent = staticAnchors[1];
    panel.crownParent = staticAnchors[2];
    panel.magicParent = staticAnchors[3];
    auto& hub = root.AddComponent<MapArenaScreenController>();
    hub.crateAnchors = anchors;
    hub.crownCrateAnchor = crown.GetHandle();
    hub.crownCrateTemplate = CrateCrownSlotController::kTemplatePath;
    hub.cratesStatic = panel.GetHandle<CratesStaticPanel>();
    auto& recipient = root.AddComponent<RecipientReservedPrizesController>();
    recipient.crateType = UsingCrateType::TimerCrate;
    recipient.silentMode = false;
    recipient.animationTime = 0.5f;
    recipient.cratesPos = anchors;
    recipient.cratesStaticSlotsPos = staticAnchors;
    root.AddComponent<SwipeSoundController>().type = SwipeType::Both;
    // Taken once the controller exists; the buttons and lambdas below copy this handle and never
    // the reference.
    const auto self = hub.GetHandle<MapArenaScreenController>();

    sb::BoundLabel(root, "Season", "SeasonTitle");
    GameObject& resources = ui::AddPanel(root, "Resources");
    // Silver and gold are on the top panel.
    // The prize flights time the panel's count, so it does not follow the resource changes.
    if (auto* league = ResourcesManager::InstantiateTemplate<LeaguePanelController>(&resources, LeaguePanelController::kTemplatePath))
        league->usingOnResourcesUpdated = false;
    // The label and the method differ here: "Leagues" runs OnPathToGlory, while the league track
    // has a button of its own below.
    HubButton(resources, "Leagues", self, &MapArenaScreenController::OnPathToGlory);
    // The two prize tracks: the level widget and, since no screen opens it, the league track.
    ResourcesManager::InstantiateTemplate(&resources, MapArenaPathToGlory::kTemplatePath);
    // Goes to the UI controller and not through the hub, so it needs no handle; without a
    // controller the click does nothing.
    sb::Button(resources, "LeagueTrack", "path_to_glory_league_button", [] {
        if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::SERIES_PATH_TO_GLORY);
    });

    GameObject& car = Strip(ui::AddPanel(root, "Car"), {0.2f, 0.7f}, {0.8f, 0.85f});
    sb::BoundLabel(car, "Name", "CarName");
    sb::BoundLabel(car, "Class", "CarClassText", "class {0}");
    sb::BoundLabel(car, "Stars", "CarStarsText", "stars {0}");
    sb::BoundLabel(car, "Owned", "CarOwnedText");
    // A panel of its own, so that the flag can hide the cog while the car's other labels stay.
    GameObject& cog = ui::AddPanel(car, "CogPanel");
    sb::BoundLabel(cog, "Cog", "Cog", "cog {0}");
    sb::ShowWhile(car, cog, "IsShowCog");
    UpgradeInfo(car, hub);
    HubButton(car, "Upgrade", self, &MapArenaScreenController::OnClickCarUpgrade);
    Marker(car, "Upgrade", "UpgradeMarkerCount", "IsShowUpgradeMarker");
    HubButton(car, "Stars", self, &MapArenaScreenController::OnClickStarsUpgrade);
    HubButton(car, "Previous car", self, &MapArenaScreenController::OnPrevCar);
    HubButton(car, "Next car", self, &MapArenaScreenController::OnNextCar);

    GameObject& races = Strip(ui::AddPanel(root, "Races"), {0.2f, 0}, {0.8f, 0.15f});
    HubButton(races, "Race", self, &MapArenaScreenController::OnClickStartSettingsRace);
    HubButton(races, "Selected race", self, &MapArenaScreenController::OnClickStartSelectedRace);
    SelectRaceTypeButtonController::AddTo(races);
    ButtonRaceSettingsController::AddTo(races);
    HubButton(races, "Autorace", self, &MapArenaScreenController::OnClickAutorace);

    GameObject& tour = Strip(ui::AddPanel(root, "Tour"), {0.2f, 0.6f}, {0.8f, 0.7f});
    // The strip only settles the place and size; the content comes from the template registered by
    // AutoraceTemplates.
    ResourcesManager::InstantiateTemplate(&tour, AutoraceTemplates::kTourPanel);

    GameObject& modes = Strip(ui::AddPanel(root, "Modes"), {0, 0.2f}, {0.15f, 0.8f});
    HubButton(modes, "Select race", self, &MapArenaScreenController::OnClickStartRace);
    Marker(modes, "Select race", "RaceSponsoredPrizesMarkerCounter", "IsRaceSponsoredPrizesMarkerCounter");
    HubButton(modes, "Race with info", self, &MapArenaScreenController::OnClickSelectRaceWithInfo);
    HubButton(modes, "Quick race", self, &MapArenaScreenController::OnClickStartRaceWithConfirm);
    HubButton(modes, "Challenges", self, &MapArenaScreenController::OnClickStartChallenge);
    Marker(modes, "Challenges", "ChallengeMarkerCount", "IsShowChallengeMarker");
    HubButton(modes, "Tournaments", self, &MapArenaScreenController::OnClickStartTournament);
    Marker(modes, "Tournaments", "TournamentMarkerCount", "IsShowTournamentMarker");
    HubButton(modes, "Championship", self, &MapArenaScreenController::OnClickChampionship);
    ResourcesManager::InstantiateTemplate(&modes, "Ui/Panels/ChampionshipButton");
    ButtonTournamentsController::AddTo(modes).hubRunsRetry = true;
    ChampionshipPathToGloryButton::AddTo(modes);
    ButtonsCareerController::AddTo(modes);
    ResourcesManager::InstantiateTemplate(&modes, "Ui/Panels/ButtonPvp");
    ResourcesManager::InstantiateTemplate(&modes, "Ui/Panels/ButtonArena");
    HubButton(modes, "Racing map", self, &MapArenaScreenController::OnClickRacingMap);
    HubButton(modes, "Car list", self, &MapArenaScreenController::OnClickCarlist);
    Marker(modes, "Car list", "CarListMarkerCount", "IsShowCarListMarkerCounter");
    HubButton(modes, "Cards", self, &MapArenaScreenController::OnClickInventory);
    Marker(modes, "Cards", "InventoryMarkerCount", "IsShowInventoryMarker");
    HubButton(modes, "Mono series", self, &MapArenaScreenController::OnClickMonoseries);
    Marker(modes, "Mono series", "MonoSeriesCounterMarker", "IsMonoSeriesCounterMarker");
    // The market itself opens from the navigation panel; the hub shows what waits there.
    ui::Text& market = sb::BoundLabel(modes, "MarketMarker", "MarketMarkerCount", "Market {0}");
    sb::ShowWhile(modes, market.gameObject(), "IsShowMarketMarker");
    HubButton(modes, "Garage", self, &MapArenaScreenController::OnClickIntermediateGarage);
    HubButton(modes, "Garage list", self, &MapArenaScreenController::OnClickGoToCarUpgradeWithCarlist);
    ButtonFreeRideController::AddTo(modes);
    // The routine is a static function of the donuts controller and not a hub method, so HubButton
    // does not fit. The hub is handed over with it, and if the hub is gone no routine is started.
    // The test drive button works the same way.
    ui::AddButton(modes, "Donuts car", "Donuts car").onClick.AddListener([self] {
        if (self) RoutineUtils::Start(CarSelectionDonutsController::Open(), self.Get());
    });
    ui::AddButton(modes, "Test drive", "Test drive").onClick.AddListener([self] {
        if (self) RoutineUtils::Start(TestdriveController::Open(), self.Get());
    });
    HubButton(modes, "Leader board", self, &MapArenaScreenController::OnClickLeaderBoardFromServer);
    // Nothing is counted here, so the label is a fixed "!" and only its visibility is bound;
    // Marker would need a count as well.
    ui::Text& season = ui::AddLabel(modes, "Leader boardMarker", "!");
    sb::ShowWhile(modes, season.gameObject(), "IsSeasonMarkerButton");
    WatchRewardedVideoButton::AddTo(modes);
    sb::Button(modes, "FourKeys", "hub_four_keys", [self] {
        if (self) self->OnCrate4Keys();
    });
    // The count and the button share a panel, so the one flag shows or hides both together.
    GameObject& videos = ui::AddPanel(modes, "Videos");
    sb::BoundLabel(videos, "Count", "AdsButtonCounter", "videos {0}");
    sb::Button(videos, "FreeGold", "hub_free_gold", [] {
        if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::REWARDED_VIDEO);
    });
    sb::ShowWhile(modes, videos, "IsAdsButton");
    HubButton(modes, "Main menu", self, &MapArenaScreenController::OnClickMainMenu);
    // The day's timed goals: contracts among the modes, the lucky-chips and daily-wins panels a line each.
    ui::AddButton(modes, "Contracts", "Contracts").onClick.AddListener([] {
        if (auto* controller = UiController::InstanceIfAny()) controller->ShowScreen(ScreenType::Contracts, {}, true);
    });
    GameObject& chips = Strip(ui::AddPanel(root, "LuckyChips"), {0.2f, 0.55f}, {0.8f, 0.6f});
    ResourcesManager::InstantiateTemplate(&chips, "Ui/Panels/ChipsEventPanel");
    GameObject& wins = Strip(ui::AddPanel(root, "DailyWins"), {0.2f, 0.5f}, {0.8f, 0.55f});
    ResourcesManager::InstantiateTemplate(&wins, "Ui/Panels/WinsToDayPanel");

    GameObject& debug = Strip(ui::AddPanel(root, "Debug"), {0.85f, 0}, {1, 0.15f});
    HubButton(debug, "Debug resources", self, &MapArenaScreenController::OnClickDebugResources);
    HubButton(debug, "Debug win", self, &MapArenaScreenController::OnClickDebugWin);
    HubButton(debug, "Debug lose", self, &MapArenaScreenController::OnClickDebugLose);
    HubButton(debug, "Debug track", self, &MapArenaScreenController::OnDebugTrackClick);
    // The debug buttons are built in any case and the flag decides only whether the strip shows.
    // The binding lets it follow a change of the flag while the hub is open.
    sb::ShowWhile(root, debug, "IsDebug");

    // Has to be in the tree before the two searches that follow: one for the currency panels, one
    // by name for the flights' targets.
    GameObject& bars = Strip(ui::AddPanel(root, "Bars"), {0, 0.85f}, {1, 1});
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/TopPanel");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NavigationPanel");
    // The top bar's currency follows the flights' landings, not each stored change.
    for (auto* currency : ComponentsUnder<CurrencyPanelController>(bars)) currency->usingOnResourcesUpdated = false;

    // Over the controls while prizes fly; the particles over everything.
    GameObject& blocker = ui::AddPanel(root, "PrizesBlocker");
    ui::AddBlocker(blocker);
    // Starts switched off; left on, it would cover the hub's controls before any prize flies.
    blocker.SetActive(false);
    GameObject& flights = ui::AddPanel(root, "PrizesFlights");
    // The flights begin in the middle tenth of the screen, both ways.
    GameObject& start = Strip(ui::AddPanel(flights, "Start"), {0.45f, 0.45f}, {0.55f, 0.55f});
    recipient.tabBlocker = blocker.GetHandle();
    recipient.animationPanel = flights.GetHandle();
    recipient.startPos = start.GetHandle();
    // Found by object name inside the instantiated panels, so these texts depend on the names used
    // in those templates. A name that no longer matches gives an empty handle here and no error.
    // "Cups" is looked for among the resources and not in the bars.
    recipient.silverPos = Named(bars, "Silver");
    recipient.goldPos = Named(bars, "Gold");
    recipient.expPos = Named(bars, "Experience");
    recipient.leaguePos = Named(resources, "Cups");
    recipient.carPos = car.GetHandle();
}

// Marks an object with the kinds of screen it belongs to. Each call adds another item component,
// so an object needed on several screens gets all its kinds in one call, as the garage's car place
// does with view and edit.
void Managed(GameObject& object, std::vector<Kind> kinds) {
    object.AddComponent<MapSceneManagerItemController>().screenTypes = std::move(kinds);
}

/// One camera object per menu spot, in the item group of its kind, after the places it orbits.
void MenuCameras(engine::Engine& e) {
    // Creates a camera with its one kind already set and returns the object, so the caller can
    // chain the component that moves it. The engine is captured by reference, which holds because
    // the lambda does not outlive this function.
    auto object = [&e](const char* name, Kind kind) -> GameObject& {
        GameObject& camera = e.CreateObject(name);
        camera.AddComponent<engine::Camera>();
        Managed(camera, {kind});
        return camera;
    };
    GameObject& garage = object("GarageViewCamera", Kind::GARAGE_VIEW);
    garage.AddComponent<BlurVig>();
    garage.AddComponent<GarageViewCamera>();
    object("GarageEditCamera", Kind::GARAGE_EDIT).AddComponent<GarageEditCamera>();
    object("CarLevelUpCamera", Kind::GARAGE_CAR_LEVELUP).AddComponent<CarLevelUpCamera>();
    object("ShowcaseCamera", Kind::GARAGE_UNCLAIMED).AddComponent<ShowcaseCamera>();
    GameObject& claim = object("ClaimCamera", Kind::CLAIM);
    // The behaviour goes on before the specific camera, as in the series rigs below; keep that
    // order, so the camera finds it in place from its first moment.
    claim.AddComponent<CameraGarageBehaviour>();
    claim.AddComponent<ClaimCamera>();
    // A series camera sits in a rig of its own, beside the autorace's cutscene at its car place.
    auto series = [&e, &object]<typename T>(const char* name, Kind kind, const char* place) {
        // Named after its camera, as in "CrowdRacesCameraRig". The rig itself gets no kind; only
        // the camera inside is managed.
        GameObject& rig = e.CreateObject(std::string(name) + "Rig");
        GameObject& camera = object(name, kind);
        // Parented before the series components are added, so they have the rig above them from
        // the start.
        camera.SetParent(&rig);
        camera.AddComponent<CameraSeriesBehaviour>();
        camera.AddComponent<T>();
        // The cutscene's place is given by name and must agree with an object of the menu scene.
        // The five names passed below also stand in the table in RegisterMenuScene.
        AutoraceTemplates::AddCutscenes(camera, place);
    };
    // T appears in no parameter and cannot be deduced, so the call has to spell out operator() to
    // name it.
    series.operator()<CrowdRacesCamera>("CrowdRacesCamera", Kind::CROWD_RACES, "CrowdRacesCarPlace");
    series.operator()<TimeTrialsCamera>("TimeTrialsCamera", Kind::TIME_TRIALS, "TimeTrialsCarPlace");
    series.operator()<DragRacersCamera>("DragRacersCamera", Kind::DRAG_RACERS, "DragRacersCarPlace");
    series.operator()<DriftTrainsCamera>("DriftTrainsCamera", Kind::DRIFT_TRAINS, "DriftTrainsCarPlace");
    // Shares its car place with the plain donuts scene, which is why that place carries both
    // donuts kinds in the table.
    series.operator()<DonutsAutoraceCamera>("DonutsAutoraceCamera", Kind::DONUTS_AUTORACE, "DonutsCarPlace");
    // The last two cameras stand alone, without a rig or a cutscene.
    object("TestdriveCamera", Kind::TESTDRIVE).AddComponent<TestdriveCamera>();
    object("ContractsCamera", Kind::CONTRACTS).AddComponent<ContractsCamera>();
}

}  // namespace

// Makes the templates known by path and builds none of them. It has to run before the first of
// these screens is asked for, since Hub also instantiates others by path, the tour panel among
// them.
void Register() {
    ui::RegisterTemplate(MapArenaScreenController::kTemplatePath, Hub);
    SelectChallengeDialogController::RegisterTemplates();
    SelectRaceDialogController::RegisterTemplates();
    SelectRaceOnlyDialogController::RegisterTemplates();
    SelectRaceWithInfoDialogController::RegisterTemplates();
    SelectRaceWithStartButtonDialogController::RegisterTemplates();
    SelectRaceMapController::RegisterTemplates();
    AutoraceTemplates::Register();
    MainMenuScreen::RegisterTemplate();
    CrateCrownSlotController::RegisterTemplate();
    ChallengeProgressCratePanelController::RegisterTemplates();
    SplashScreenSeriesRace::RegisterTemplates();
    QuestMissionsController::RegisterTemplates();
}

void RegisterMenuScene(engine::Engine& engine) {
    // Stores the recipe only; the objects are made when the engine runs it for the scene. It
    // captures nothing and works on the engine passed in.
    engine.RegisterScene(MenuScene::kName, [](engine::Engine& e, engine::Scene& scene) {
        // Comes first, because the places are looked up by name further down and have to exist by
        // then.
        MenuScene::Build(e, scene);
        // Managed through the one object Build returns, so the donuts scene is handled as a unit.
        Managed(DonutsScene::Build(e), {Kind::DONUTS});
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
        // A name that is not found is passed over without a message: the object then has no kinds
        // at all. After renaming a place, change the table as well. An entry may list several
        // kinds, as the street does for the map, the garage view and the unclaimed car.
        for (const auto& [name, kinds] : places)
            if (GameObject* object = e.Find(name)) Managed(*object, kinds);
        BrakeTemplates::BuildMenuSceneItem(e);
        // The engine idles beside the menu scene's cars, once their places are in.
        IdleLoops::AddToMenuScene(e);
        auto& camera = e.CreateObject("MenuCamera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<MenuCamera>();
        // Shares the map kind with the map's car place, the street and the camera paths, so these
        // belong to the same screen.
        Managed(camera, {Kind::MAP});
        MenuCameras(e);
        Managed(CameraPathsScene::AddToMenuScene(e), {Kind::MAP});
        // Created last, when the managed items above are all in the scene, so whatever it gathers
        // at its start is complete. New managed objects belong before this line.
        e.CreateObject("MapSceneManager").AddComponent<MapSceneManager>();
    });
}

}  // namespace CareerTemplates
