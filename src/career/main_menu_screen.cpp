/** @file main_menu_screen.cpp The main menu's set-up, player card, car display and way out. */
#include "career/main_menu_screen.h"

#include <algorithm>
#include <memory>

#include "audio/audio_controller.h"
#include "cameras/menu_camera.h"
#include "car/look/garage_car.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/rules/car_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;
using Handler = void (MainMenuScreen::*)(Events::Event&);

// One table serves both `OnEnable` and `OnDisable`, so an event added here is subscribed and
// unsubscribed alike. It is built at the first call and then kept.
const std::vector<std::pair<const char*, Handler>>& Listeners() {
    static const std::vector<std::pair<const char*, Handler>> listeners{
        {"ACTIVE_CAR_MODEL_CHANGED", &MainMenuScreen::OnActiveCarModelChanged},
        {ProfileResourcesChangedEvent::ID, &MainMenuScreen::OnResourcesChanged},
        {"AVATAR_CHANGED", &MainMenuScreen::OnAvatarChanged},
        {"NICKNAME_CHANGED", &MainMenuScreen::OnNameChanged},
        {"SOCIAL_ACCOUNT_AUTHENTICATED", &MainMenuScreen::OnNameChanged},
        {"LOCALIZATION_CHANGED", &MainMenuScreen::OnLocalizationChanged},
    };
    return listeners;
}

// Does nothing when the label is gone or was never set, so the update methods need no checks of
// their own.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

}  // namespace

void MainMenuScreen::Initialize(const std::any& data) {
    carousel.defaultModel.clear();
    // The pointer form of `any_cast` gives null for empty data or another type instead of
    // throwing; the set-up then falls to the active car. The type must be exactly `std::string`: a
    // `const char*` in `data` would not be seen.
    if (const auto* model = std::any_cast<std::string>(&data)) carousel.defaultModel = *model;
    // The model is stored before this check, so a call during a running set-up starts no second
    // routine, yet its model still counts if `CreateCarList` has not run.
    if (initializing_) return;
    initializing_ = true;
    StartRoutine(InitializeRoutine());
}

void MainMenuScreen::OnEnable() {
    for (const auto& [name, handler] : Listeners()) EventManager::AddEventListener(name, Events::EventHandler::Bind(this, handler));
    fingerTap_ = engine::ui::FingerTapGesture::AddTapListener([this](const engine::ui::FingerTap& tap) { OnFingerTap(tap); });
    // Coming back to a screen that was set up before runs the whole set-up again, as the profile
    // and the scene may have changed meanwhile. The first time `isInited` is still false, and the
    // start is left to `Initialize`.
    if (isInited && !initializing_) {
        initializing_ = true;
        StartRoutine(InitializeRoutine());
    }
}

void MainMenuScreen::OnDisable() {
    // Binds the same object and method as `OnEnable` did, so each removal names the listener that
    // was added.
    for (const auto& [name, handler] : Listeners()) EventManager::RemoveEventListener(name, Events::EventHandler::Bind(this, handler));
    engine::ui::FingerTapGesture::RemoveTapListener(fingerTap_);
    fingerTap_ = 0;
    // If a set-up that did not reach its end left this flag set, neither `Initialize` nor
    // `OnEnable` would start another.
    initializing_ = false;
}

void MainMenuScreen::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // Escape opens the exit dialog only over a bare menu. The kept handle stops a second key press
    // from stacking another exit dialog.
    if (exitDialog || AnyDialogOpen()) return;
    if (auto* ui = UiController::InstanceIfAny())
        if (auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::EXIT, this, ""))
            exitDialog = dialog->GetHandle<DialogController>();
}

// Looks at the direct children only, and only at active ones, so a hidden dialog does not block
// Escape.
bool MainMenuScreen::AnyDialogOpen() const {
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return true;
    return false;
}

void MainMenuScreen::OpenDialog(const std::string& name) {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>(name, this, "");
}

// Sets the menu up in numbered steps that depend on their order: the scene before the camera and
// the car, the sorted list before the selection, the car before the splash goes. Each `co_yield`
// may let other code run, so `initializing_` stays set until step 10 to keep a second run out.
engine::Routine MainMenuScreen::InitializeRoutine() {
    const auto& user = GlobalData::UserProfile;
    auto* p = GlobalData::Profile();
    // 1: a pending retry is the hub's to run.
    if (!user || !p || user->RetryCurrentRace || user->RetryCurrentChampionship) {
        // Released on this way out too; otherwise the menu could not be set up once the retry is
        // over. `isInited` is not touched here.
        initializing_ = false;
        co_return;
    }
    // 2
    FillCard();
    // 3
    if (!UiController::IsSceneLoaded("Menu")) {
        // A splash that is already up is kept rather than shown a second time; step 11 hides
        // whichever is active.
        if (auto* splash = SplashScreenController::InstanceIfAny(); splash && !splash->IsActive())
            co_yield splash->ShowByType(SplashScreenType::DEFAULT);
        Console::Log("[MapScreen] Load scene");
        co_yield UiController::LoadScene("Menu", true);
        // Part of the scene load only: with the menu scene already loaded, neither the splash nor
        // this time update is waited for.
        co_yield NetworkUtils::UpdateTime();
    }
    // 4
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::MAP);
    if (MenuCamera::IsInstantiated()) {
        MenuCamera::Instance()->splash = splashImage;
        MenuCamera::Instance()->ApplySettings(false);
    }
    // 5
    if (p->ActiveCarModel)
        if (auto car = UserProfileExtensions::GetActiveCar(*user)) {
            // Puts the active car into the scene before the list is ready. Step 8 may still choose
            // another, such as the default model, and step 9 then shows that one.
            carousel.player = car;
            SpawnSelectedCar();
        }
    // 6
    if (AudioController::IsInstantiated()) {
        AudioController* audio = AudioController::Instance();
        // Comes first, so that the sound started below is not among those cleared.
        audio->CleanSounds();
        audio->SwitchToMusicState(MusicState::Menu, false);
        audio->StartPlayAsync(true, "UI/4090", false, 1);
    }
    // 7
    if (!p->IsAcceptPrivacyPolicy) {
        bool open = false;
        // Searches all objects by a part of their name, because an alert opened by another screen
        // need not be a child of this one. Without the search a second alert could lie on top of
        // it.
        for (engine::GameObject* object : engine::Engine::Current().AllObjects())
            open = open || (object->activeInHierarchy() && object->name().find("PrivacyPolicyAlert") != std::string::npos);
        if (!open) OpenDialog(DialogNameConstants::ALERT_PRIVACY_POLICY);
    }
    // 8
    HubCarCarousel::CheckAndSortCars();
    carousel.CreateCarList();
    // 9
    co_yield DisplayCar();
    // 10
    initializing_ = false;
    ScreenController::Initialize({});
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    // The three checks run one after another without waiting for an answer, so more than one
    // dialog can open in the same set-up.
    const auto open = [this](const std::string& name) { OpenDialog(name); };
    HubChecks::CheckNewChampionship(open);
    HubChecks::CheckNewSeason(open);
    HubChecks::CheckNewArena(open);
    // 11
    const bool claimable = CarUtils::CanClaimCars();
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive())
        co_yield splash->Hide();
    // 12
    bool crateOpen = false;
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        crateOpen = crateOpen || (object->activeInHierarchy() && object->name().find("CrateOpening") != std::string::npos);
    if (claimable && !crateOpen) co_yield CarUtils::CheckForClaimCars();
}

// The order matters: the path needs a spawned car, and the camera target is taken from the car the
// place holds afterwards. Without the place or a selected car nothing happens; without a camera
// the car still appears.
void MainMenuScreen::SpawnSelectedCar() {
    auto* place = MapMenuCarPlaceController::InstanceIfAny();
    if (!place || !carousel.player) return;
    place->SpawnCar(*carousel.player);
    place->PlayPath();
    if (auto car = place->CurrentCar())
        if (engine::GameObject* object = car->gameObject())
            if (MenuCamera::IsInstantiated()) MenuCamera::Instance()->SetTarget(object);
}

engine::Routine MainMenuScreen::DisplayCar() {
    // A shared copy keeps this record alive over the waits below, even when the player pages on
    // and `carousel.player` changes. `SpawnSelectedCar` reads the carousel itself and so takes the
    // newest choice.
    const auto player = carousel.player;
    if (!player) {
        engine::Log::Error("Player's CarData is NULL");
        co_return;
    }
    SetText(carName, player->Model ? LocalizationManager::Get("car_" + *player->Model) : std::string());
    // True when the car carries a vinyl for the target that `CarUtils` does not report as
    // available. A car without such a vinyl needs no overlay.
    auto uncached = [&player](DataModel::VinylTargetType target) {
        const bool has = std::any_of(player->Vinyls.begin(), player->Vinyls.end(),
                                     [target](const auto& v) { return v.TargetType == target; });
        return has && !CarUtils::AvailableOnDriveVynils(target, *player);
    };
    SplashScreenController* splash = SplashScreenController::InstanceIfAny();
    // One overlay at a time: with any overlay showing, the car changes under it.
    const bool overlay = splash && !splash->IsActive() &&
                         (uncached(DataModel::VinylTargetType::Body) || uncached(DataModel::VinylTargetType::Glass));
    if (overlay) co_yield splash->ShowByType(SplashScreenType::CAR_SWITCH);
    // Looked up after the wait above, so that the check sees the car standing in the scene now.
    auto* place = MapMenuCarPlaceController::InstanceIfAny();
    const bool shown = place && place->CurrentCar() && place->CurrentCar()->carData &&
                       place->CurrentCar()->carData->Model == player->Model;
    // A car of the same model is left driving, but only once the screen is initialized; during the
    // first set-up it is spawned in any case. Only the model is compared, not the paint or the
    // parts.
    if (!(shown && isInited)) SpawnSelectedCar();
    // Hides only an overlay this routine showed itself; a splash from the set-up stays until step
    // 11. The controller is fetched again, as it may be gone after the waits.
    if (auto* splash = SplashScreenController::InstanceIfAny(); overlay && splash)
        co_yield splash->Hide();
}

// --- the player card ----------------------------------------------------------------------------

void MainMenuScreen::FillCard() {
    UpdateFlag();
    UpdateName();
    UpdateLevel();
    UpdateCups();
    UpdateCarCount();
}

void MainMenuScreen::UpdateFlag() {
    const auto* p = GlobalData::Profile();
    const std::string id = p ? p->Flag.value_or("") : "";
    // The flag is stored as an id that completes the sprite path. Without one the old sprite is
    // cleared, so no earlier flag stays on the card.
    if (auto* image = flag.Get()) image->sprite = id.empty() ? nullptr : ResourcesManager::Load<engine::Sprite>("Sprites/Avatars/{0}", {id});
    SetText(flagText, id);
}

void MainMenuScreen::UpdateName() {
    const auto* p = GlobalData::Profile();
    SetText(nickname, p ? p->Nickname : "");
}

void MainMenuScreen::UpdateLevel() {
    const auto& user = GlobalData::UserProfile;
    const PlayerLevelConfig* current = user ? ConfigurationsExtensions::GetLevelCurrent(*user) : nullptr;
    // Without a user or a level record the card shows level 1 instead of an empty label.
    SetText(level, std::to_string(current ? current->index : 1) + " " + LocalizationManager::Get("level"));
}

void MainMenuScreen::UpdateCups() {
    const auto& user = GlobalData::UserProfile;
    const int cups = user ? UserProfileExtensions::GetResource(*user, Ids::LEAGUE_RATING_POINTS) : 0;
    SetText(cupsCount, std::to_string(cups) + " " + LocalizationManager::Get("online_rank"));
}

void MainMenuScreen::UpdateCarCount() {
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    // Empty entries are not counted as owned. The total counts configured cars with `active` equal
    // to 1, so three owned of forty active reads "3/40" and the translated word.
    const std::size_t owned = user ? static_cast<std::size_t>(std::count_if(user->Cars.begin(), user->Cars.end(),
                                                                           [](const auto& car) { return car != nullptr; }))
                                   : 0;
    const std::size_t active =
        config ? static_cast<std::size_t>(std::count_if(config->Cars.begin(), config->Cars.end(),
                                                        [](const CarConfig& car) { return car.active == 1; }))
               : 0;
    SetText(carsCount, std::to_string(owned) + "/" + std::to_string(active) + " " + LocalizationManager::Get("car_list"));
}

// The return path of the car buttons: they only move the carousel, `SelectEntry` sends this event,
// and the car and its name change here. A change made elsewhere on the bus takes the same way.
void MainMenuScreen::OnActiveCarModelChanged(Events::Event&) { StartRoutine(DisplayCar()); }

void MainMenuScreen::OnResourcesChanged(Events::Event& e) {
    auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    if (!change) return;
    // Experience and rating points have labels of their own; a change of any other resource
    // refreshes the car count.
    if (change->ResourceId() == Ids::EXPERIENCE)
        UpdateLevel();
    else if (change->ResourceId() == Ids::LEAGUE_RATING_POINTS)
        UpdateCups();
    else
        UpdateCarCount();
}

void MainMenuScreen::OnAvatarChanged(Events::Event&) { UpdateFlag(); }
void MainMenuScreen::OnNameChanged(Events::Event&) { UpdateName(); }

void MainMenuScreen::OnLocalizationChanged(Events::Event&) {
    UpdateLevel();
    UpdateCups();
    UpdateCarCount();
}

// --- the way out ----------------------------------------------------------------------------------

void MainMenuScreen::OnClickToMap() {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, true);
}

void MainMenuScreen::OnFingerTap(const engine::ui::FingerTap& tap) {
    // A tap that began or ended over a control belongs to that control; without this check a press
    // on a car button could open the garage as well.
    if (!MenuCamera::IsInstantiated() || tap.isOverGui || tap.startedOverGui) return;
    const MenuCamera* camera = MenuCamera::Instance();
    // While the camera runs a sequence or is busy the tap is dropped, not kept for later.
    if (camera->isSequence || camera->isBusy) return;
    StartRoutine(OpenGarage());
}

engine::Routine MainMenuScreen::OpenGarage() {
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    // Read after the splash is up, so a car change during the wait still counts. The text is empty
    // when no car is selected or it has no model.
    const std::string model = carousel.player ? carousel.player->Model.value_or("") : "";
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Garage, model, false);
}

void MainMenuScreen::RegisterTemplate() {
    namespace ui = engine::ui;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& screen = root.AddComponent<MainMenuScreen>();
        // The button callbacks keep this handle instead of a reference to the screen, and test it
        // before each call, as a click could otherwise reach a destroyed screen.
        const auto self = screen.GetHandle<MainMenuScreen>();
        // Anchors are fractions of the parent: the player card takes the left 0.3 of the width and
        // the band from 0.7 to 0.85 of the height.
        auto strip = [](engine::GameObject& panel, ui::Vector2 min, ui::Vector2 max) -> engine::GameObject& {
            auto* rect = panel.GetComponent<ui::RectTransform>();
            rect->anchorMin = min;
            rect->anchorMax = max;
            return panel;
        };
        // The middle stays free of controls: a tap there reaches the scene.
        engine::GameObject& card = strip(ui::AddPanel(root, "PlayerCard"), {0, 0.7f}, {0.3f, 0.85f});
        screen.flag = ui::AddImage(card, "Flag", false).GetHandle<ui::Image>();
        screen.flagText = ui::AddLabel(card, "FlagId").GetHandle<ui::Text>();
        screen.nickname = ui::AddLabel(card, "Nickname").GetHandle<ui::Text>();
        screen.level = ui::AddLabel(card, "Level").GetHandle<ui::Text>();
        screen.cupsCount = ui::AddLabel(card, "Cups").GetHandle<ui::Text>();
        screen.carsCount = ui::AddLabel(card, "Cars").GetHandle<ui::Text>();
        engine::GameObject& car = strip(ui::AddPanel(root, "Car"), {0.2f, 0}, {0.8f, 0.15f});
        screen.carName = ui::AddLabel(car, "Name").GetHandle<ui::Text>();
        ui::AddButton(car, "Previous car", "Previous car").onClick.AddListener([self] {
            if (self) self->OnClickPrevCar();
        });
        ui::AddButton(car, "Next car", "Next car").onClick.AddListener([self] {
            if (self) self->OnClickNextCar();
        });
        ui::AddButton(car, "Map", "Map").onClick.AddListener([self] {
            if (self) self->OnClickToMap();
        });
        // This band begins at 0.85, where the player card ends, so the two do not overlap.
        engine::GameObject& bars = strip(ui::AddPanel(root, "Bars"), {0, 0.85f}, {1, 1});
        ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/TopPanel");
        ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NewTopPanel");
        ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NavigationPanel");
    });
}
