/** @file showcase_controller.cpp Showing a car in the showcase spot, stepping through the cars, and the ways out. */
#include "garage/screens/showcase_controller.h"

#include <algorithm>

#include "cameras/orbit/showcase_camera.h"
#include "car/look/places/car_place_showcase_controller.h"
#include "car/look/places/menu_scene.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/color_utils.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_templates.h"
#include "garage/screens/styling_screen_opener.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"
#include "ui/widgets/active_setters.h"
#include "ui/widgets/progress_bar.h"

namespace {

// Runs the showcase screen: it puts one car in the 3D spot, fills the view model with its
// blueprints, rating and lock state, and moves through the car list. Initialize and Step choose
// the car by setting carConfig, blueprintConfig, carIndex and carContext, then start ShowRoutine,
// which does the displaying. A change in the player's resources refreshes just the blueprint
// count. The ways out hand the car's id to the garage or map screen, or its data to the styling
// screen. RegisterTemplate builds the tree and ties its buttons to these methods.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    return ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
}

// Returns a copy, and an empty config when no configuration is loaded or the id is unknown.
// Callers below test for an empty blueprint id instead of handling a missing entry.
ResourceConfig ResourceOf(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return {};
    const auto it = config->Resources_dic.find(id);
    return it == config->Resources_dic.end() ? ResourceConfig{} : *it->second;
}

}  // namespace

void ShowcaseController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>()) context = holder->GetViewModelAs<ShowcaseContext>();
    // Without a bound view model the controller makes its own, so the methods below can use
    // context without testing it.
    if (!context) context = std::make_shared<ShowcaseContext>();
    if (auto* bg = middlePanelBg.Get()) bg->alpha = 0;
}

void ShowcaseController::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &ShowcaseController::OnResources));
    // The first enabling comes before a car is known and just adds the listener. Once Initialize
    // has succeeded, enabling the screen again shows the same car anew.
    if (initialized_) {
        StopAllRoutines();
        StartRoutine(ShowRoutine());
    }
}

void ShowcaseController::OnDisable() {
    // The object and method must be the same pair as in OnEnable for the listener to be found and
    // removed.
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ShowcaseController::OnResources));
}

void ShowcaseController::OnResources(Events::Event&) { RefreshBlueprints(); }

void ShowcaseController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    // The cast gives null unless the data holds exactly a std::string, so a string literal put in
    // the std::any would not count. In that case, as with an unknown model, the method returns
    // before it changes the car.
    const auto* model = std::any_cast<std::string>(&data);
    const auto& config = GlobalData::Configurations;
    if (!model || !config) return;
    const auto it = config->Cars_dic.find(*model);
    if (it == config->Cars_dic.end()) return;
    carConfig = *it->second;
    blueprintConfig = ResourceOf(carConfig.blueprintId);
    // Both are reset before the search, so a car absent from the list does not keep the previous
    // car's context. The screen then still shows it, as a car that is not owned.
    carIndex = -1;
    carContext.reset();
    if (CarContextManager* manager = CarContextManager::InstanceIfAny()) {
        if (manager->cars.empty()) manager->CreateListCars();
        for (std::size_t i = 0; i < manager->cars.size(); ++i)
            if (manager->cars[i] && manager->cars[i]->Source.id == carConfig.id) {
                carIndex = static_cast<int>(i);
                carContext = manager->cars[i];
                break;
            }
    }
    // The context is brought up to date first, because ShowRoutine reads IsClaimed from it.
    if (carContext) carContext->UpdateProperties();
    initialized_ = true;
    // A routine still running for an earlier car is stopped, so that it cannot go on writing to
    // the view model alongside the new one.
    StopAllRoutines();
    StartRoutine(ShowRoutine());
}

// Gives the player's own car when it is claimed and its data exists, and otherwise a record made
// from the configuration. The 3D model and the rating both use it, so they describe the same car.
std::shared_ptr<DataModel::CarData> ShowcaseController::Record() const {
    if (carContext && carContext->IsClaimed)
        if (auto owned = carContext->GetCarData()) return owned;
    return ConfigurationsExtensions::ToShowcaseCarData(carConfig);
}

engine::Routine ShowcaseController::ShowRoutine() {
    // The scene has to be loaded before the steps below look for the objects in it. After this
    // wait the routine runs without a pause until the splash is hidden, so the texts and state
    // change together.
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::GARAGE_UNCLAIMED);
    if (const auto record = Record(); record && CarPlaceShowcaseController::IsInstantiated())
        CarPlaceShowcaseController::Instance()->CreateCarSynchronously(*record);
    // The camera is turned just for the first car shown; stepping to another car leaves the
    // player's view alone.
    if (IsFirst && ShowcaseCamera::IsInstantiated())
        ShowcaseCamera::Instance()->RotateToTypeId(std::optional<std::string>("showcase"), false, true);
    // Set to 0 first, so a blueprint that matches no car in the list does not keep the previous
    // car's need. RefreshBlueprints divides by this value and therefore has to come after the
    // loop.
    blueprintsNeed = 0;
    if (CarContextManager* manager = CarContextManager::InstanceIfAny())
        for (const auto& state : manager->cars)
            if (state && state->Source.blueprintId == blueprintConfig.id) {
                blueprintsNeed = state->BlueprintsNeed;
                break;
            }
    context->Name = LocalizationManager::Get(blueprintConfig.id);
    BlueprintImage(Sprite(blueprintConfig.image));
    RefreshBlueprints();
    RefreshCog();
    // No current league counts as index 0. A car with leagueLock 3 is locked at league index 2 and
    // unlocked at 3, while a claimed car skips the comparison.
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    const int leagueIndex = league ? league->index : 0;
    if (carContext && carContext->IsClaimed)
        context->SetState(ShowcaseContext::State::Claimed);
    else
        context->SetState(leagueIndex < carConfig.leagueLock ? ShowcaseContext::State::Locked : ShowcaseContext::State::Unlocked);
    context->DescriptionLocked = LocalizationManager::Get("can_find_in_league") + " " + std::to_string(carConfig.leagueLock);
    IsFirst = false;
    // The splash goes last, when the car and the texts behind it are ready.
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny();
        splash && splash->IsActive())
        co_yield splash->Hide();
}

// Also runs whenever the player's resources change, with the need that ShowRoutine stored. Having
// 3 of 10 gives "3/10" and a progress of 0.3; with no profile or no blueprint id the count is 0.
void ShowcaseController::RefreshBlueprints() {
    const auto& user = GlobalData::UserProfile;
    const int have = user && !blueprintConfig.id.empty() ? UserProfileExtensions::GetResource(*user, blueprintConfig.id) : 0;
    context->Description = std::to_string(have) + "/" + std::to_string(blueprintsNeed);
    // Nothing needed is a need met.
    context->Progress = blueprintsNeed == 0 ? 1.0f : static_cast<float>(have) / static_cast<float>(blueprintsNeed);
}

void ShowcaseController::RefreshCog() {
    const auto record = Record();
    if (!record) return;
    const int rating = CarDataExtensions::GetCog(record.get(), false, true);
    // Tiers are read by their thresholds, whatever order the table comes in.
    const auto& tiers = GlobalData::Configurations->CarTechLevels;
    // Picks the row with the highest cogMin that the rating reaches. With thresholds 0, 100 and
    // 300, a rating of 150 picks the 100 row. The pointer stays null when the rating is below all
    // of them.
    const CarTechLevelsConfig* tier = nullptr;
    for (const auto& row : tiers)
        if (row.cogMin <= rating && (!tier || row.cogMin > tier->cogMin)) tier = &row;
    if (!std::is_sorted(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.cogMin < b.cogMin; })) {
        // Static, so the warning is written once per run and not for each car shown.
        static bool warned = false;
        if (!warned) Console::Warning("[Showcase] CarTechLevels is out of order: its rows are read by their thresholds");
        warned = true;
    }
    if (const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(carConfig)) context->ClassIcon = Sprite(carClass->icon);
    context->CogColorImage = Sprite(ResourceOf(carConfig.blueprintId).imageBackground);
    context->Cog = std::to_string(rating);
    context->CogText = std::to_string(rating);
    // Without a tier the bar is emptied, while the tier icon and the two colours keep their
    // earlier values.
    if (!tier) {
        context->CogProgress = 0;
        return;
    }
    context->CogIcon = Sprite(tier->cogImg);
    context->Color1 = Utils::ColorUtils::HexToColorRGB(tier->color1);
    context->Color2 = Utils::ColorUtils::HexToColorRGB(tier->color2);
    // Starting at the tier itself means "no higher tier found yet". The loop then keeps the lowest
    // threshold above it: for 150 with thresholds 0, 100 and 300 that is 300, and the progress is
    // (150 - 100) / (300 - 100) = 0.25.
    const CarTechLevelsConfig* next = tier;
    for (const auto& row : tiers)
        if (row.cogMin > tier->cogMin && (next == tier || row.cogMin < next->cogMin)) next = &row;
    // The top tier has no span to cross: it is full.
    context->CogProgress = next->cogMin == tier->cogMin
                               ? 1.0f
                               : static_cast<float>(rating - tier->cogMin) / static_cast<float>(next->cogMin - tier->cogMin);
}

// Moves through the manager's list and wraps at both ends. Cars the player does not own are shown
// too, but they do not become the active car.
void ShowcaseController::Step(int by) {
    CarContextManager* manager = CarContextManager::InstanceIfAny();
    if (!manager || manager->cars.empty()) return;
    const int count = static_cast<int>(manager->cars.size());
    // In C++ the remainder of a negative number is negative, hence the added count: from index 0
    // of 5, a step of -1 gives -1, then 4, the last car.
    carIndex = ((carIndex + by) % count + count) % count;
    carContext = manager->cars[static_cast<std::size_t>(carIndex)];
    // An empty slot ends the step here, but carIndex has already moved, so the next press goes on
    // past it.
    if (!carContext) return;
    carConfig = carContext->Source;
    blueprintConfig = ResourceOf(carConfig.blueprintId);
    if (carContext->GetCarData()) {
        const auto& user = GlobalData::UserProfile;
        // The active model is written before the events go out, so listeners and the save see the
        // new car.
        if (user && user->UserProfileData) user->UserProfileData->ActiveCarModel = carConfig.id;
        EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
        EventManager::DispatchEvent("SAVE_GAME");
    }
    StopAllRoutines();
    StartRoutine(ShowRoutine());
}

void ShowcaseController::OnPrevCar() { Step(-1); }
void ShowcaseController::OnNextCar() { Step(1); }

void ShowcaseController::OnClickCarStyling() {
    // Styling needs the player's own car data. The button is disabled for unowned cars as well,
    // but this check also covers other callers.
    if (!carContext || !carContext->GetCarData()) return;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
    StartRoutine(StylingRoutine());
}

engine::Routine ShowcaseController::StylingRoutine() {
    co_yield StylingScreenOpener::Open(carContext ? carContext->GetCarData() : nullptr);
}

void ShowcaseController::ToGarage() {
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::Garage, std::any(carConfig.id), false);
}

void ShowcaseController::OnClickReturn() { StartRoutine(ReturnRoutine()); }

engine::Routine ShowcaseController::ReturnRoutine() {
    // The black splash is waited for before the map is asked for, so the change of screen happens
    // behind it. Without a splash controller the map opens directly.
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::BLACK);
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::Map, std::any(carConfig.id), false);
}

void ShowcaseController::OnClickToDebugGetFree() {
    const auto& user = GlobalData::UserProfile;
    // The flag is tested here as well as in the button's visibility, so calling the method outside
    // debug mode gives nothing. An empty id means that no blueprint is known for this car.
    if (!GlobalData::IsDebug || !user || blueprintConfig.id.empty()) return;
    const std::vector<DataModel::Constants::ResourceItem> items{{blueprintConfig.id, 1}};
    UserProfileExtensions::AddResources(*user, items, "na", "na");
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS)) rewards->Initialize(items);
    EventManager::DispatchEvent("SAVE_GAME");
    // The count is refreshed directly, so it is right whether or not a resource event arrives.
    RefreshBlueprints();
}

engine::Routine ShowcaseController::Fade(float to) {
    auto* bg = middlePanelBg.Get();
    if (!bg) co_return;
    // The sign of `to` sets the direction and the loop runs to the end of the range; ShowBG and
    // HideBG pass 1 and 0.
    while (to > 0 ? bg->alpha < 1 : bg->alpha > 0) {
        const float step = speedAlpha * engine::Engine::Current().time().deltaTime;
        bg->alpha = to > 0 ? bg->alpha + step : bg->alpha - step;
        co_yield nullptr;
        // The group may have been destroyed during the wait, so the pointer is fetched again
        // before the loop condition reads it.
        if (!(bg = middlePanelBg.Get())) co_return;
    }
    // Removes the overshoot of the last step: with steps of 0.4 the alpha goes 0.4, 0.8, 1.2 and
    // is then set to 1.
    bg->alpha = to;
}

void ShowcaseController::ShowBG() { StartRoutine(Fade(1)); }
void ShowcaseController::HideBG() { StartRoutine(Fade(0)); }

// Takes effect within the call, with no routine, and also switches off the panel's button, which
// the fades do not touch.
void ShowcaseController::HideBGImmediate() {
    if (auto* bg = middlePanelBg.Get()) bg->alpha = 0;
    if (auto* button = middlePanelButtonActive.Get()) button->SetActive(false);
}

// Reads the sprite straight from the image, so no second copy has to be kept in step; without an
// image it is null.
std::shared_ptr<engine::Sprite> ShowcaseController::BlueprintImage() const {
    const auto* image = BlueprintImageField.Get();
    return image ? image->sprite : nullptr;
}

void ShowcaseController::BlueprintImage(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = BlueprintImageField.Get()) image->sprite = std::move(sprite);
}

void ShowcaseController::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        // The context has to be on the root by the time Awake looks for it. Otherwise the
        // controller would fill a view model of its own that the labels are not bound to.
        root.AddComponent<ui::DataContext>(std::make_shared<ShowcaseContext>());
        engine::GameObject& middle = ui::AddPanel(root, "Middle");
        auto& screen = root.AddComponent<ShowcaseController>();
        screen.middlePanelBg = middle.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
        const auto self = screen.GetHandle<ShowcaseController>();
        sb::BoundLabel(root, "Name", "Name");
        screen.BlueprintImageField = ui::AddImage(root, "Blueprint", false).GetHandle<ui::Image>();
        sb::BoundLabel(root, "Blueprints", "Description", "blueprints {0}");
        ProgressBar& bar = CardTemplates::Bar(root, "BlueprintProgress");
        // The setter passes the bound Progress value on to the bar, so RefreshBlueprints has no
        // need to know about the widget.
        auto& fill = bar.gameObject().AddComponent<ProgressBarPercentageSetter>();
        fill.path = "Progress";
        fill.target = bar.GetHandle<ProgressBar>();
        sb::BoundLabel(root, "Cog", "CogText", "rating {0}");
        engine::GameObject& owned = ui::AddPanel(root, "Owned");
        ui::AddLabel(owned, "Label", "Owned");
        sb::ShowWhile(root, owned, "IsClaimed");
        engine::GameObject& locked = ui::AddPanel(root, "Locked");
        sb::BoundLabel(locked, "Text", "DescriptionLocked");
        sb::ShowWhile(root, locked, "IsLocked");
        engine::GameObject& buttons = ui::AddPanel(root, "Buttons");
        // The panel is captured by reference, which is fine because this helper is used only while
        // the tree is being built. The click listener outlives the build and so copies the handle
        // and the method pointer.
        auto press = [&buttons, self](const std::string& label, void (ShowcaseController::*method)()) -> ui::Button& {
            ui::Button& button = ui::AddButton(buttons, label, label);
            button.onClick.AddListener([self, method] {
                if (auto* s = self.Get()) (s->*method)();
            });
            return button;
        };
        press("Prev", &ShowcaseController::OnPrevCar);
        press("Next", &ShowcaseController::OnNextCar);
        press("Garage", &ShowcaseController::ToGarage);
        press("Return", &ShowcaseController::OnClickReturn);
        ui::Button& style = press("Style", &ShowcaseController::OnClickCarStyling);
        // Style stays visible for each car and can be pressed just while the car is claimed, in
        // line with the check in OnClickCarStyling.
        auto& setter = style.gameObject().AddComponent<SelectableInteractableSetterWithInvert>();
        setter.path = "IsClaimed";
        setter.target = style.GetHandle<ui::Selectable>();
        ui::Button& debug = press("+1 blueprint", &ShowcaseController::OnClickToDebugGetFree);
        sb::ShowWhile(buttons, debug.gameObject(), "IsDebug");
    });
}
