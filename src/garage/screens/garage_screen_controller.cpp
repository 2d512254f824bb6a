/** @file garage_screen_controller.cpp The garage's car list, display, browsing, purchase, modes and ways out. */
#include "garage/screens/garage_screen_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller.h"
#include "audio/audio_controller_idle_loops.h"
#include "cameras/orbit/garage_view_camera.h"
#include "car/look/car_events.h"
#include "car/look/effects/blur_vig.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/car_place_show_only_controller.h"
#include "car/look/places/menu_scene.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "config/resource_string.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "garage/car_claim_controller.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_fields.h"
#include "garage/panels/car_info_panel_controller.h"
#include "garage/panels/car_list_panel.h"
#include "garage/panels/car_params_info_panel.h"
#include "garage/rules/car_utils.h"
#include "garage/screens/car_stars_upgrade_info_dialog_controller.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/screens/mode_panels.h"
#include "garage/screens/restore_fuel_controller.h"
#include "garage/screens/restore_health_controller.h"
#include "garage/screens/styling_screen_opener.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_params.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Without a profile the player counts as owning 0 of everything, so callers need no check of their
// own.
int Owned(const std::string& id) {
    return GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, id) : 0;
}

// Scales byte channels to the 0 to 1 range, so 255 becomes 1.0 and 51 becomes 0.2.
engine::ui::Color FromColor32(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// The pointer is borrowed from the car place. ApplyCarData has the scene car created anew, so
// callers fetch it for each use instead of keeping it.
GarageCar* ShownCar() {
    if (!CarPlaceShowOnlyController::IsInstantiated()) return nullptr;
    return CarPlaceShowOnlyController::Instance()->car.get();
}

// The last flag picks only the order of the events; what each light and the smoke are set to comes
// from the four flags before it. SwitchCar therefore passes the same value five times.
void Switch(Car& car, bool front, bool parking, bool brake, bool smoke, bool on) {
    // The order differs on and off, as the engine show lights up and goes dark.
    if (on) {
        FrontLightEvent f(front);
        car.Dispatch(f);
        ParkingLightEvent p(parking);
        car.Dispatch(p);
        BrakeLightEvent b(brake);
        car.Dispatch(b);
        IdleSmokeActiveEvent s(smoke);
        car.Dispatch(s);
        return;
    }
    BrakeLightEvent b(brake);
    car.Dispatch(b);
    FrontLightEvent f(front);
    car.Dispatch(f);
    ParkingLightEvent p(parking);
    car.Dispatch(p);
    IdleSmokeActiveEvent s(smoke);
    car.Dispatch(s);
}

// The loops belong to a separate audio instance, so they are switched even when no car is shown,
// and nothing happens while that instance does not exist.
void GarageIdle(bool on) {
    if (!AudioControllerGarage::IsInstantiated()) return;
    auto* idle = AudioControllerGarage::Instance();
    idle->IsEnabled = on;
    if (on) {
        idle->PlaySounds();
    } else {
        idle->PauseSounds();
    }
}

}  // namespace

// Both spellings of the legendary rarity lead to one key. Any other text, including the empty
// rarity of a car whose blueprint row is not found, is priced as common.
std::string GarageScreenController::PriceKeyOfRarity(const std::string& rarity) {
    if (rarity == "rare") return "card_blueprint_rare";
    if (rarity == "legendary" || rarity == "legend") return "card_blueprint_legend";
    if (rarity == "epic") return "card_blueprint_epic";
    return "card_blueprint_common";
}

// Leaves context non-null whatever the template holds, because the other methods use it unchecked.
// If no view model of the right type is found, the screen writes to one of its own.
void GarageScreenController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<GarageScreenContext>();
    if (!context) context = std::make_shared<GarageScreenContext>();
    context->IsDebug = GlobalData::IsDebug;
}

// Subscriptions made here are undone in OnDisable, so a hidden garage reacts neither to part
// changes nor to taps.
void GarageScreenController::OnEnable() {
    EventManager::AddEventListener("CAR_TECH_UPDATED", Events::EventHandler::Bind(this, &GarageScreenController::OnCarTechUpdated));
    tap_ = engine::ui::FingerTapGesture::AddTapListener([this](const engine::ui::FingerTap& tap) { OnTap(tap); });
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::Menu, false);
    // Before the first display has finished there is nothing to refresh: Initialize builds the
    // list and starts the display routine itself.
    if (!isInited) return;
    // Back from a screen opened with history: that screen may have made another car active.
    if (const auto* p = GlobalData::Profile();
        p && p->ActiveCarModel.value_or("") != startActiveCarModel) {
        // The newly active car also becomes the one OnClickClose restores, so closing after a
        // visit to the upgrade screen does not undo that choice.
        startActiveCarModel = p->ActiveCarModel.value_or("");
        carModel = startActiveCarModel;
        CreateCarList();
    }
    StartRoutine(DisplayRoutine());
}

// The handler is bound from the same object and method as in OnEnable, which is what identifies
// the listener to remove.
void GarageScreenController::OnDisable() {
    EventManager::RemoveEventListener("CAR_TECH_UPDATED",
                                      Events::EventHandler::Bind(this, &GarageScreenController::OnCarTechUpdated));
    engine::ui::FingerTapGesture::RemoveTapListener(tap_);
    tap_ = 0;
}

// Takes the model id to show, builds the list around it and starts the display routine; the
// tutorial stage may then open a dialog. The base class gets empty data, as the id is read here.
void GarageScreenController::Initialize(const std::any& data) {
    ScreenController::Initialize({});
    isInited = false;  // ready once the display routine has shown the car
    // The pointer form of any_cast gives null for empty data or another type instead of throwing.
    // The model is then empty and CreateCarList picks a car.
    const auto* model = std::any_cast<std::string>(&data);
    carModel = model ? *model : std::string();
    const auto* p = GlobalData::Profile();
    startActiveCarModel = p ? p->ActiveCarModel.value_or("") : std::string();
    CreateCarList();
    StartRoutine(DisplayRoutine());
    if (!p) return;
    switch (p->TutorialProgress) {
        case TutorialStage::INSTALL_PART_1:
        case TutorialStage::INSTALL_PART_2:
        case TutorialStage::INSTALL_PART_3:
        case TutorialStage::UPGRADE_PART_1:
        case TutorialStage::UPGRADE_PART_2:
        case TutorialStage::UPGRADE_PART_3:
        case TutorialStage::COMBO: OpenDialog("TutorialGarageToInstallParts"); break;
        case TutorialStage::OPEN_STYLE_EDITOR: OpenDialog("TutorialGarageToStyle"); break;
        default: break;
    }
}

// Rebuilds the local list from the shared manager and selects a car without drawing it;
// ApplyCarData does that later. Afterwards carModel names the car really selected, which may
// differ from the one asked for. With no cars, player is null and the methods that need a car
// return early.
void GarageScreenController::CreateCarList() {
    cars.clear();
    if (CarContextManager::IsInstantiated()) {
        auto* manager = CarContextManager::Instance();
        // The shared list is built again only when it is empty or its size no longer matches the
        // number of cars that should be listed.
        if (manager->cars.empty() || manager->cars.size() != CarContextManager::CountListedCars()) manager->CreateListCars();
        manager->isNeedUpdate = true;
        manager->UpdatePropertiesAllCars();
        // Sorting comes after the property update and before the copy, so carIndex counts in the
        // same order as the manager's list.
        manager->SortCarsList();
        for (const auto& car : manager->cars)
            if (car) cars.push_back(car);
    }
    // Two passes share one index, and the second runs only if the first found nothing. With five
    // cars, an unknown model and the first owned car at position 2, the result is 2; with no owned
    // car it stays -1 and is raised to 0.
    int index = -1;
    for (std::size_t i = 0; i < cars.size() && index < 0; ++i)
        if (cars[i]->Source.id == carModel) index = static_cast<int>(i);
    for (std::size_t i = 0; i < cars.size() && index < 0; ++i)
        if (cars[i]->IsClaimed) index = static_cast<int>(i);
    // Neither the asked car nor an owned one: the first car of the list.
    carIndex = std::max(index, 0);
    player.reset();
    if (auto* strip = carList.Get()) strip->Initialize();
    if (cars.empty()) return;
    auto& state = cars[static_cast<std::size_t>(carIndex)];
    // An unowned car has no record in the profile, so a showcase record made from its
    // configuration stands in and the rest of the screen can treat both alike.
    player = state->GetCarData();
    if (!player) player = ConfigurationsExtensions::ToShowcaseCarData(state->Source);
    carModel = state->Source.id;
}

// Moves the display to another car without touching the profile's active model. The index is not
// checked against the list, so callers must pass a valid one; only the empty list is caught.
void GarageScreenController::ShowAt(int index) {
    if (cars.empty()) return;
    carIndex = index;
    auto& state = cars[static_cast<std::size_t>(carIndex)];
    player = state->GetCarData();
    if (!player) player = ConfigurationsExtensions::ToShowcaseCarData(state->Source);
    carModel = state->Source.id;
    ApplyCarData();
}

// A model that is not in the list leaves the current car on display.
void GarageScreenController::UpdateSelectedCar(const std::string& model) {
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i]->Source.id == model) {
            ShowAt(static_cast<int>(i));
            return;
        }
}

// Redraws everything that depends on the selected car: the scene, the title, the panels, the
// progress values, the markers and the price. It relies on player and carIndex describing the same
// car, as CreateCarList and ShowAt leave them. Without a stock configuration it returns before
// changing anything.
void GarageScreenController::ApplyCarData() {
    if (!player || cars.empty()) return;
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*player);
    if (!stock) return;
    const ResourceConfig* bp = CardFields::Resource(stock->blueprintId);
    // 1: the car in the scene
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->CreateCarSynchronously(*player);
    // 2: title
    context->BodyTypeText = LocalizationManager::Get(stock->blueprintId);
    const std::string rarity = bp ? bp->rarity : std::string();
    context->CarRarityText = LocalizationManager::Get(rarity);
    context->ColorTitle = FromColor32(RarityUtils::GetRarityColor(rarity));
    // 3, 4: panels
    if (auto* tech = techPanel.Get()) tech->UpdateContext(*player, *player);
    if (auto* info = infoPanel.Get()) info->UpdateContext(player, false);
    // 5: bottom part
    auto& state = *cars[static_cast<std::size_t>(carIndex)];
    // Must be set before CanBuy is asked further down, since that reads the claimed state back
    // from the context.
    context->IsClaimedCar = state.IsClaimed;
    if (auto* card = blueprint.Get()) card->UpdateWith(stock->blueprintId);
    context->BlueprintInfoText = LocalizationManager::Get("can_find_in_league") + " " + std::to_string(stock->leagueLock);
    const int owned = Owned(stock->blueprintId);
    // Stays 0 when the car has no shared state, which the progress below allows for.
    int needed = 0;
    if (CarContextManager::IsInstantiated())
        if (auto global = CarContextManager::Instance()->GetCarGlobal(player->Model.value_or(""))) needed = global->BlueprintsNeed;
    const bool belowMax = player->Stars < stock->starsMax;
    // Reads as "12/40" while stars can still be gained and as "MAX" at the top star.
    context->BlueprintDescription = belowMax ? std::to_string(owned) + "/" + std::to_string(needed) : std::string("MAX");
    // A need of 0 shows an empty progress rather than a division by it.
    context->BlueprintProgress = needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 0.0f;
    context->ShowBlueprintsMarker = belowMax && owned >= needed;
    const int cog = CarDataExtensions::GetCog(player.get(), false, true);
    const int low = CarDataExtensions::GetCogMin(*player);
    const int high = CarDataExtensions::GetCogMax(*player);
    // Places the car's rating between its lowest and highest: with a range of 200 to 600, a rating
    // of 300 gives 0.25, shown as "25%". Equal bounds give 0 to avoid dividing by zero, and the
    // clamp holds ratings outside the range at the ends.
    const float progress = high == low ? 0.0f : std::clamp(static_cast<float>(cog - low) / static_cast<float>(high - low), 0.0f, 1.0f);
    context->UpgradeProgress = progress;
    context->UpgradeProgressText = std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
    if (CarContextManager::IsInstantiated())
        if (auto global = CarContextManager::Instance()->GetCarGlobal(player->Model.value_or(""))) {
            // Refreshes the counters before they are added up, so a part installed a moment ago is
            // already reflected.
            global->UpdateProperties();
            // One new part, two better ones and three upgrades show as 6. The gold marker depends
            // on the new parts alone.
            const int count = global->CanTechInstallNewCount + global->CanTechInstallBetterCount + global->CanTechUpgradeCount;
            context->UpgradeMarkerCount = count;
            context->IsShowUpgradeMarker = count > 0;
            context->IsPartGoldMarker = global->CanTechInstallNewCount > 0;
        }
    const std::string key = PriceKeyOfRarity(rarity);
    const ResourceConfig* priceRow = CardFields::Resource(key);
    // Cleared first, so that a price which cannot be read never leaves the previous car's price
    // open for buying.
    priceValid = false;
    price = {};
    if (priceRow && GlobalData::Configurations) {
        const auto parsed = ParseResourceString(*GlobalData::Configurations, priceRow->price);
        if (parsed.fault == ResourceStringFault::None && !parsed.items.empty()) {
            // Only the first item of the price text is charged, so a price is always in one
            // currency.
            price = parsed.items.front();
            priceValid = true;
        }
    }
    if (!priceValid)
        Console::Warning("[GarageScreenController] the price of \"" + key + "\" does not read: the car cannot be bought");
    context->PriceAmountText = std::to_string(price.Amount);
    if (const ResourceConfig* currency = CardFields::Resource(price.Id)) {
        context->PriceImage = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {currency->imageType});
    }
    context->PriceText = priceValid ? std::to_string(price.Amount) + " " + LocalizationManager::Get(price.Id) : std::string();
    // Comes after both the claimed state and the price are settled, the two things besides player
    // that CanBuy looks at.
    context->IsBuyable = CanBuy();
    if (!state.IsClaimed) context->CupsToUnlock = std::to_string(stock->cupsLock);
}

// Counts cars, not reasons: a car that can be claimed and also upgraded adds 1. It goes through
// the manager's whole list, not just the car on display.
void GarageScreenController::UpdateCarListMarkers() {
    int count = 0;
    if (CarContextManager::IsInstantiated())
        for (const auto& car : CarContextManager::Instance()->cars)
            if (car && (car->CanClaim || car->CanStarsUpgrade || car->CanTechInstall || car->CanTechUpgrade)) ++count;
    context->CarListMarkerCount = count;
    context->IsShowCarListMarker = count > 0;
}

// A changed part can affect both the shown car's figures and the number of cars that need
// attention, so both are recalculated. This also recreates the car in the scene.
void GarageScreenController::OnCarTechUpdated(Events::Event&) {
    ApplyCarData();
    UpdateCarListMarkers();
}

// Brings the garage up in steps: load the scene, wait for the tile strip if there is one, show the
// car, then put camera, panels and engine into normal mode. It runs on first opening and again
// when the screen is re-enabled.
engine::Routine GarageScreenController::DisplayRoutine() {
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::GARAGE_VIEW);
    while (carList.Get() && !carList.Get()->isInit) co_yield nullptr;
    // ApplyCarData feeds this panel, so its own updating is turned off before the first call.
    if (auto* info = infoPanel.Get()) info->autoUpdate = false;
    ApplyCarData();
    if (auto* camera = GarageViewCamera::InstanceIfAny())
        camera->RotateToTypeId(normalCamSettingName, false, false);
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, "UI/4090", false, 1);
    // From here on taps may enter show mode and a re-enabled screen may refresh itself; both are
    // held back until a car has been applied.
    isInited = true;
    if (auto* camera = GarageViewCamera::InstanceIfAny())
        if (auto* blur = camera->gameObject().GetComponent<BlurVig>()) blur->BlurSize = 0;
    isNormal = true;
    // The panels are set outright, not faded, so a show mode or half-finished fade left from
    // before does not carry over.
    SetNormalPanel(true);
    if (auto* show = showModePanel.Get()) {
        show->alpha = 0;
        show->gameObject().SetActive(false);
    }
    context->IsActiveMotor = false;
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->ChangeTarget(0);
    // Matches the motor flag cleared above: lights, smoke and idle sound go off together.
    SwitchCar(false);
    UpdateCarListMarkers();
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    // Hidden last, so that loading the scene and building the car stay behind the splash.
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive())
        co_yield splash->Hide();
}

// The object stays active even when off; visibility and input are governed by the group's values.
// Input follows the alpha so that an invisible panel does not take presses.
void GarageScreenController::SetNormalPanel(bool on) {
    auto* normal = normalModePanel.Get();
    if (!normal) return;
    normal->alpha = on ? 1.0f : 0.0f;
    normal->gameObject().SetActive(true);
    normal->interactable = on;
    normal->blocksRaycasts = on;
}

void GarageScreenController::SwitchCar(bool on) {
    if (GarageCar* car = ShownCar()) Switch(*car, on, on, on, on, on);
    GarageIdle(on);
}

void GarageScreenController::OpenDialog(const std::string& name) {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>(name);
}

// Makes the displayed car the active one. The profile is changed before the events go out, so that
// listeners and the save see the new model. The upgrade, styling and select buttons call this
// before leaving; browsing alone does not.
void GarageScreenController::UpdateActiveCarModel() {
    auto* p = GlobalData::Profile();
    if (!p || !player) return;
    p->ActiveCarModel = player->Model;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
}

void GarageScreenController::OnClickHealthService() {
    if (auto* ui = UiController::InstanceIfAny(); ui && player)
        if (auto* dialog = ui->ShowDialog<RestoreHealthController>("RestoreHealth")) dialog->Initialize(player);
}

void GarageScreenController::OnClickFuelService() {
    if (auto* ui = UiController::InstanceIfAny(); ui && player)
        if (auto* dialog = ui->ShowDialog<RestoreFuelController>("RestoreFuel")) dialog->Initialize(player);
}

void GarageScreenController::OnClickSwitchEnv() {
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->SwitchTarget();
}

// Leaves the active car as the profile has it and open dialogs alone, unlike OnClickClose.
void GarageScreenController::OnClickReturn() { StartRoutine(ToMapRoutine(false)); }

// Leaves the garage as a cancel: the active car goes back to startActiveCarModel, and the change
// is announced and saved before the map is opened.
void GarageScreenController::OnClickClose() {
    if (auto* p = GlobalData::Profile()) {
        // A profile that had no active car gets none back, not an empty model.
        p->ActiveCarModel = startActiveCarModel.empty() ? std::nullopt : std::optional(startActiveCarModel);
        EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
        EventManager::DispatchEvent("SAVE_GAME");
    }
    StartRoutine(ToMapRoutine(true));
}

// Browsing wraps round: with five cars, going back from index 0 leads to 4.
void GarageScreenController::OnClickPrevCar() {
    if (cars.size() <= 1) return;
    ShowAt(carIndex == 0 ? static_cast<int>(cars.size()) - 1 : carIndex - 1);
}

void GarageScreenController::OnClickNextCar() {
    // With a single car the wrap would land on the same one and rebuild it for nothing.
    if (cars.size() <= 1) return;
    ShowAt(carIndex + 1 >= static_cast<int>(cars.size()) ? 0 : carIndex + 1);
}

void GarageScreenController::OnClickStarsUpgrade() {
    if (player) CarStarsUpgradeInfoDialogController::Open(player->Model);
}

void GarageScreenController::OnClickCarUpgradeTour() {
    UpdateActiveCarModel();
    StartRoutine(UpgradeRoutine(ScreenType::CarUpgradeCardsTour));
}

void GarageScreenController::OnClickCarUpgrade() {
    UpdateActiveCarModel();
    StartRoutine(UpgradeRoutine(ScreenType::CarUpgradeCards));
}

void GarageScreenController::OnClickCarStyling() {
    UpdateActiveCarModel();
    StartRoutine(StylingRoutine());
}

void GarageScreenController::OnClickCarSelect() {
    UpdateActiveCarModel();
    StartRoutine(ToMapRoutine(true));
}

void GarageScreenController::OnClickShowMode() {
    // Ends a running fade first, since two routines would otherwise drive the same panels in
    // opposite directions.
    StopAllRoutines();
    StartRoutine(ShowModeRoutine());
}

void GarageScreenController::OnClickNormalMode() {
    StopAllRoutines();
    StartRoutine(NormalModeRoutine());
}

void GarageScreenController::OnClickMotorSetter() {
    // The flag is flipped first and then read back, so the binding and the car get the same state.
    context->IsActiveMotor = !context->IsActiveMotor.Get();
    SwitchCar(context->IsActiveMotor.Get());
}

void GarageScreenController::OnClickCarlist() {
    if (auto* ui = UiController::InstanceIfAny(); ui && player)
        if (auto* dialog = ui->ShowDialog<CarsListController>("CarList")) dialog->Initialize(player->Model.value_or(""));
}

// Uses the claimed state from the context, so the answer is only as fresh as the last
// ApplyCarData.
bool GarageScreenController::CanBuy() const {
    return priceValid && !context->IsClaimedCar.Get() && player;
}

// Checks everything that can refuse the purchase before changing the profile, then takes the
// price, adds the car, saves and leaves for the claim screen. Too small a balance changes nothing.
void GarageScreenController::OnClickBuyNewCar() {
    if (!CanBuy() || !GlobalData::UserProfile) return;
    // A car already owned is never paid for again, whatever the template shows.
    const std::string model = player->Model.value_or("");
    for (const auto& car : GlobalData::UserProfile->Cars)
        if (car && car->Model == player->Model) return;
    const int owned = Owned(price.Id);
    // An exact balance is enough: 450 owned buys a car for 450, 449 does not.
    if (owned >= price.Amount) {
        const CarConfig* row = nullptr;
        if (const auto* config = GlobalData::Configurations.get())
            if (auto found = config->Cars_dic.find(model); found != config->Cars_dic.end()) row = found->second;
        // Looked up before the spend, because without a row there is no car to add and the player
        // would pay for nothing.
        if (!row) {
            Console::Error("[GarageScreenController] no car row " + model + ": nothing is bought");
            return;
        }
        UserProfileExtensions::RemoveResource(*GlobalData::UserProfile, price.Id, price.Amount, "garage", model);
        // The car joins the garage with the spend: a save between here and the claim screen (which
        // then takes the owned record) holds both or neither.
        CarClaimController::AddToGarage(*GlobalData::UserProfile, *row);
        // Requested only after both changes are made, so the saved profile holds the payment
        // together with the car.
        EventManager::DispatchEvent("SAVE_GAME");
        // Behind the overlay, as every way out of the garage: the press that paid does not reach the
        // claim screen as its tap.
        StartRoutine(ClaimRoutine(model + ":" + (price.Id == "gold" ? "gold" : "silver")));
        return;
    }
    // Reached only when the balance is too small. A shortage of any other currency ends without an
    // alert.
    if (price.Id == "gold" || price.Id == "silver") DialogUtils::ShowAlertDialogByCurrency(price.Id, price.Amount);
}

// Cars waiting to be claimed come first: the claim check then replaces the trip to the map, and
// the request to close dialogs is dropped with it. Otherwise the splash is raised before the map
// screen is switched in.
engine::Routine GarageScreenController::ToMapRoutine(bool closeDialogs) {
    if (CarUtils::CanClaimCars()) {
        co_yield CarUtils::CheckForClaimCars();
        co_return;
    }
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
    if (closeDialogs) EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

// The argument is taken by value on purpose: the caller passes a temporary, and a reference would
// dangle once the routine has been suspended behind the splash.
engine::Routine GarageScreenController::ClaimRoutine(std::string argument) {
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::CarClaim, std::any(argument), false);
}

// Serves both upgrade screens, which differ only in the type. The screen gets no data; the car to
// work on was made active by the click handler beforehand.
engine::Routine GarageScreenController::UpgradeRoutine(ScreenType type) {
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(type, {}, true);
}

engine::Routine GarageScreenController::StylingRoutine() { co_yield StylingScreenOpener::Open(player); }

engine::Routine GarageScreenController::ShowModeRoutine() {
    // Cleared before the fade begins, so a second tap during it is ignored by OnTap instead of
    // restarting it.
    isNormal = false;
    if (auto* camera = GarageViewCamera::InstanceIfAny())
        camera->RotateToTypeId(std::string(kShowSetting), true, false);
    // Show mode has the front wheels straight; NormalModeRoutine turns them again.
    if (GarageCar* car = ShownCar()) car->SetSteerAngle(0);
    co_yield ModePanels::ToShow(normalModePanel, showModePanel, kFadeSeconds);
}

// Undoes show mode: first target, camera, steering and engine at once, then the panels by fading.
// Since isNormal is set at the start, a tap during the fade can enter show mode again, and
// OnClickShowMode then stops this routine.
engine::Routine GarageScreenController::NormalModeRoutine() {
    isNormal = true;
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->ChangeTarget(0);
    if (auto* camera = GarageViewCamera::InstanceIfAny())
        camera->RotateToTypeId(normalCamSettingName, false, false);
    if (GarageCar* car = ShownCar()) car->SetSteerAngle(25);
    SwitchCar(false);
    co_yield ModePanels::Fade(showModePanel, 1, 0, kFadeSeconds);
    // The lights and sound are already off by now; the flag follows only when the show panel has
    // faded out.
    context->IsActiveMotor = false;
    co_yield ModePanels::ToNormal(normalModePanel, showModePanel, kFadeSeconds);
}

// A tap counts only if it neither began nor ended over the interface, so dragging off a button
// does not switch modes. Taps before the first car is shown are ignored too.
void GarageScreenController::OnTap(const engine::ui::FingerTap& tap) {
    if (!isNormal || tap.startedOverGui || tap.isOverGui || !isInited) return;
    OnClickShowMode();
}
