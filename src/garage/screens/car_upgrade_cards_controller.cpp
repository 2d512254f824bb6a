/** @file car_upgrade_cards_controller.cpp The upgrade screen's display, header, browsing, markers, modes and ways out. */
#include "garage/screens/car_upgrade_cards_controller.h"

#include <algorithm>
#include <sstream>

#include "audio/audio_controller.h"
#include "audio/audio_controller_idle_loops.h"
#include "cameras/orbit/garage_view_camera.h"
#include "car/drive/car_params.h"
#include "car/look/car_events.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/car_place_show_only_controller.h"
#include "car/look/places/menu_scene.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/rarity_utils.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/time_span.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_part_slot_container.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/rules/car_utils.h"
#include "garage/rules/card_slot_utils.h"
#include "garage/screens/car_stars_upgrade_info_dialog_controller.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/screens/mode_panels.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions_params.h"
#include "profile/car_parameter_type.h"
#include "profile/game_date_time.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "economy/market_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Runs the upgrade screen from first display through browsing and view modes to the ways out.
// `Initialize` picks the active car and starts `DisplayRoutine`, which sets `isInited`; a later
// enable replays that routine. `carData`, `carConfig` and `carIndex` form the shared selection:
// `TakeCarAt` moves it, and `DisplayCar` and the refresh calls draw from it. A change of car is
// written to the profile before it is announced, since listeners read the profile. `busy_` holds
// off browsing during a car change, and `navigating_` holds off a second way out.
engine::ui::Color FromColor32(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Gives a borrowed pointer, null when there is no show place or it holds no car. Fetch it anew for
// each use, as `DisplayCar` reloads the car.
GarageCar* ShownCar() {
    if (!CarPlaceShowOnlyController::IsInstantiated()) return nullptr;
    return CarPlaceShowOnlyController::Instance()->car.get();
}

// Null means there is no manager, which is not the same as an empty list. The pointer leads to the
// manager's own list, so sorting it there changes what an index such as `carIndex` refers to.
std::vector<std::shared_ptr<CarContextGlobal>>* Cars() {
    return CarContextManager::IsInstantiated() ? &CarContextManager::Instance()->cars : nullptr;
}

/// The engine show lights up front first and goes dark brake first.
void Lights(bool on) {
    if (GarageCar* car = ShownCar()) {
        if (on) {
            FrontLightEvent f(true);
            car->Dispatch(f);
            ParkingLightEvent p(true);
            car->Dispatch(p);
            BrakeLightEvent b(true);
            car->Dispatch(b);
            IdleSmokeActiveEvent s(true);
            car->Dispatch(s);
        } else {
            BrakeLightEvent b(false);
            car->Dispatch(b);
            FrontLightEvent f(false);
            car->Dispatch(f);
            ParkingLightEvent p(false);
            car->Dispatch(p);
            IdleSmokeActiveEvent s(false);
            car->Dispatch(s);
        }
    }
    // The idle sound follows the flag even when no car is shown, because this part stands outside
    // the car check.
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

void CarUpgradeCardsController::Awake() {
    // The holder's context is preferred so that the widgets bound to it see the writes. The
    // fallback below keeps `context` non-null, which the later code relies on when it writes
    // without a check.
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarUpgradeCardsContext>();
    if (!context) context = std::make_shared<CarUpgradeCardsContext>();
}

void CarUpgradeCardsController::OnEnable() {
    using H = Events::EventHandler;
    // Each listener added here has a counterpart in `OnDisable` with the same event name and
    // method. Change both lists together, or a disabled screen goes on receiving events.
    EventManager::AddEventListener("CAR_TECH_UPDATED", H::Bind(this, &CarUpgradeCardsController::OnCarTechUpdated));
    EventManager::AddEventListener("CARD_UPGRADE", H::Bind(this, &CarUpgradeCardsController::OnCardUpgrade));
    EventManager::AddEventListener("CARD_INSTALL", H::Bind(this, &CarUpgradeCardsController::OnCardInstall));
    EventManager::AddEventListener("ProfileResourcesChanged", H::Bind(this, &CarUpgradeCardsController::OnResourcesChanged));
    EventManager::AddEventListener("ACTIVE_CAR_MODEL_CHANGED", H::Bind(this, &CarUpgradeCardsController::OnActiveCarChanged));
    EventManager::AddEventListener("CarCardDragEvent", H::Bind(this, &CarUpgradeCardsController::OnCardDrag));
    EventManager::AddEventListener("TUTORIAL_PART_INSTALL", H::Bind(this, &CarUpgradeCardsController::OnTutorialInstall));
    EventManager::AddEventListener("TUTORIAL_PART_UPGRADE_DIALOG",
                                   H::Bind(this, &CarUpgradeCardsController::OnTutorialUpgradeDialog));
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::Menu, false);
    // The crate becomes due by the passing of time, with no event to mark it, so the marker is
    // polled: at once, then every second.
    Extensions::InvokeRepeating(*this, &CarUpgradeCardsController::UpdateMarketMarker, 0, 1);
    tap_ = engine::ui::FingerTapGesture::AddTapListener([this](const engine::ui::FingerTap& tap) { OnTap(tap); });
    // Before the first display `isInited` is false and `Initialize` starts the routine. On a later
    // enable nobody else does, so the display is rebuilt here.
    if (isInited) StartRoutine(DisplayRoutine());
}

void CarUpgradeCardsController::OnDisable() {
    using H = Events::EventHandler;
    EventManager::RemoveEventListener("CAR_TECH_UPDATED", H::Bind(this, &CarUpgradeCardsController::OnCarTechUpdated));
    EventManager::RemoveEventListener("CARD_UPGRADE", H::Bind(this, &CarUpgradeCardsController::OnCardUpgrade));
    EventManager::RemoveEventListener("CARD_INSTALL", H::Bind(this, &CarUpgradeCardsController::OnCardInstall));
    EventManager::RemoveEventListener("ProfileResourcesChanged",
                                      H::Bind(this, &CarUpgradeCardsController::OnResourcesChanged));
    EventManager::RemoveEventListener("ACTIVE_CAR_MODEL_CHANGED",
                                      H::Bind(this, &CarUpgradeCardsController::OnActiveCarChanged));
    EventManager::RemoveEventListener("CarCardDragEvent", H::Bind(this, &CarUpgradeCardsController::OnCardDrag));
    EventManager::RemoveEventListener("TUTORIAL_PART_INSTALL", H::Bind(this, &CarUpgradeCardsController::OnTutorialInstall));
    EventManager::RemoveEventListener("TUTORIAL_PART_UPGRADE_DIALOG",
                                      H::Bind(this, &CarUpgradeCardsController::OnTutorialUpgradeDialog));
    Extensions::CancelInvoke(*this, &CarUpgradeCardsController::UpdateMarketMarker);
    // The tap callback captures a plain `this`, so it must be gone before the screen can be
    // destroyed.
    engine::ui::FingerTapGesture::RemoveTapListener(tap_);
    tap_ = 0;
}

void CarUpgradeCardsController::StopScreenRoutines() {
    StopAllRoutines();
    // A car change that is stopped midway never reaches its own reset; without this line `Browse`
    // would go on refusing every press.
    busy_ = false;
    // The old timer is cancelled before a new one starts, so that two never run side by side. The
    // restart waits one second instead of firing at once, and an inactive screen leaves the
    // restart to `OnEnable`.
    Extensions::CancelInvoke(*this, &CarUpgradeCardsController::UpdateMarketMarker);
    if (gameObject().activeInHierarchy())
        Extensions::InvokeRepeating(*this, &CarUpgradeCardsController::UpdateMarketMarker, 1, 1);
}

void CarUpgradeCardsController::Initialize(const std::any&) {
    ScreenController::Initialize({});
    context->IsDebug = GlobalData::IsDebug;
    // Alpha and input blocking are reset together, because the inventory counts as open exactly
    // while it blocks input; a transparent panel that still blocked would swallow presses.
    SetInventoryAlpha(0);
    if (auto* panel = inventory.Get()) panel->blocksRaycasts = false;
    // The slots keep their callbacks, so the lambda holds a handle and tests it before use; it
    // does not rely on the screen outliving the slots.
    const auto self = GetHandle<CarUpgradeCardsController>();
    for (CardPartSlotContainer* slot : Slots())
        slot->OnClickFilterAction.push_back([self](CardPartSlotContainer& s) {
            if (self) self->OnClickSlot(s);
        });
    CreateInventory();
    if (auto* arrows = switchCar.Get()) arrows->gameObject().SetActive(true);
    if (CarContextManager::IsInstantiated()) {
        auto* manager = CarContextManager::Instance();
        // The list is built only when empty. The properties are refreshed before the sort, and the
        // search for `carIndex` comes after it, because sorting moves the entries.
        if (manager->cars.empty()) manager->CreateListCars();
        manager->UpdatePropertiesAllCars();
        manager->SortCarsList();
    }
    carData = GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
    carConfig = carData ? ConfigurationsExtensions::GetStockConfiguration(*carData) : nullptr;
    // Stays -1 when the active car is not in the list; `Browse` then counts from entry 0.
    carIndex = -1;
    if (auto* cars = Cars(); cars && carData)
        for (std::size_t i = 0; i < cars->size(); ++i)
            if ((*cars)[i] && (*cars)[i]->Source.id == carData->Model.value_or("")) {
                carIndex = static_cast<int>(i);
                break;
            }
    SelectedCard(nullptr);
    StartRoutine(DisplayRoutine());
    UpdateCarListAndInventoryMarkers();
    const auto* profile = GlobalData::Profile();
    if (!profile) return;
    // Each tutorial stage listed here opens its dialog over the screen; the three install stages
    // share one dialog, as do the three upgrade stages.
    switch (profile->TutorialProgress) {
        case TutorialStage::INSTALL_PART_1:
        case TutorialStage::INSTALL_PART_2:
        case TutorialStage::INSTALL_PART_3: OpenDialog("TutorialPartsInstall"); break;
        case TutorialStage::UPGRADE_PART_1:
        case TutorialStage::UPGRADE_PART_2:
        case TutorialStage::UPGRADE_PART_3: OpenDialog("TutorialPartsUpgrade"); break;
        case TutorialStage::COMBO: OpenDialog("TutorialCombo"); break;
        default: break;
    }
}

// Builds the whole screen in normal mode. It runs from `Initialize` and again on each later
// enable, so it sets every panel state outright and does not assume what the last visit left
// behind.
engine::Routine CarUpgradeCardsController::DisplayRoutine() {
    // Waits for the menu scene only when it is not loaded yet; the car, slots and camera are
    // handled after that wait.
    if (!UiController::IsSceneLoaded(MenuScene::kName)) co_yield UiController::LoadScene(MenuScene::kName, true);
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::GARAGE_VIEW);
    DisplayCar();
    if (auto* combo = comboPanel.Get(); combo && carData) combo->UpdateCombo(*carData);
    RefreshSlots(false);
    if (auto* card = blueprint.Get(); card && carConfig) card->UpdateWith(carConfig->blueprintId);
    if (auto* camera = GarageViewCamera::InstanceIfAny())
        camera->RotateToTypeId(kNormalSetting, false, false);
    ClosePanelBlurImidiate();
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, "UI/4090", false, 1);
    // Set once the car and slots are in place. From here on `OnTap` accepts taps and `OnEnable`
    // may replay this routine.
    isInited = true;
    isNormal = true;
    if (auto* normal = normalModePanel.Get()) {
        normal->alpha = 1;
        normal->gameObject().SetActive(true);
        normal->interactable = true;
        normal->blocksRaycasts = true;
    }
    // The show panel is made both transparent and inactive, which undoes a show mode that was
    // still on when the screen was disabled.
    if (auto* show = showModePanel.Get()) {
        show->alpha = 0;
        show->gameObject().SetActive(false);
    }
    // The flag and the lights are switched off together, or the next press of the motor button
    // would start from a state that the car does not have.
    context->IsActiveMotor = false;
    Lights(false);
    RefreshDebugInfo();
    // The splash goes last, so that the player does not see the car and panels being put together.
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive())
        co_yield splash->Hide();
}

// Draws the current selection without changing it. Callers set `carData` and `carConfig` first,
// and with either one missing nothing is touched.
void CarUpgradeCardsController::DisplayCar() {
    if (!carData || !carConfig) return;
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->ReloadCar(*carData);
    if (GlobalData::Configurations)
        for (const auto& row : GlobalData::Configurations->CarClasses)
            if (row.id == carConfig->carClass) {
                context->CarClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {row.icon});
                context->CarClassText = LocalizationManager::Get(row.name);
                break;
            }
    const ResourceConfig* bp = CardFields::Resource(carConfig->blueprintId);
    const std::string rarity = bp ? bp->rarity : std::string();
    const engine::ui::Color color = FromColor32(RarityUtils::GetRarityColor(rarity));
    context->CarClassColor = color;
    engine::ui::ObservableProperty<engine::ui::Color>* stars[] = {&context->CarStar1, &context->CarStar2, &context->CarStar3,
                                                                  &context->CarStar4, &context->CarStar5};
    // Star k is lit when `Stars` exceeds k - 1. With 3 stars, k = 3 tests 3 > 2 and gets the
    // rarity colour, while k = 4 tests 3 > 3 and gets the inactive one.
    for (int k = 1; k <= 5; ++k) *stars[k - 1] = carData->Stars > k - 1 ? color : colorStarUnactive;
    UpdateBlueprints();
    context->BodyTypeText = LocalizationManager::Get(carConfig->blueprintId);
    context->CarRarityText = LocalizationManager::Get(rarity);
    if (bp) context->CogColorImage = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {bp->imageBackground});
}

void CarUpgradeCardsController::UpdateBlueprints() {
    if (!carData || !carConfig || !GlobalData::UserProfile) return;
    const int owned = UserProfileExtensions::GetResource(*GlobalData::UserProfile, carConfig->blueprintId);
    // The need comes from the manager's entry for this model, and stays 0 when there is no manager
    // or no entry. The progress below tests for that, which avoids a division by zero.
    int needed = 0;
    if (CarContextManager::IsInstantiated())
        if (auto global = CarContextManager::Instance()->GetCarGlobal(carData->Model.value_or(""))) needed = global->BlueprintsNeed;
    const bool belowMax = carData->Stars < carConfig->starsMax;
    // At the last star the need is stale or 0: the bar is full.
    context->BlueprintProgress = !belowMax ? 1.0f : needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 0.0f;
    // With 12 owned, 20 needed and stars to spare, the text is "12/20" and the progress 0.6; at
    // the star limit the counts give way to "MAX".
    context->BlueprintDescription = belowMax ? std::to_string(owned) + "/" + std::to_string(needed) : std::string("MAX");
    context->ShowBlueprintsMarker = belowMax && owned >= needed;
}

void CarUpgradeCardsController::UpdateCarListAndInventoryMarkers() {
    // Counts the cars other than the shown one that have something to do. A car adds 1 however
    // many of its four flags are set: one that can be claimed and also upgraded still counts once.
    // Without `carData` no car is left out.
    int count = 0;
    if (auto* cars = Cars())
        for (const auto& car : *cars)
            if (car && (!carData || car->Source.id != carData->Model.value_or("")) &&
                (car->CanClaim || car->CanStarsUpgrade || car->CanTechInstall || car->CanTechUpgrade))
                ++count;
    context->CarListMarkerCount = count;
    context->IsShowCarListMarker = count > 0;
    const auto* profile = GlobalData::Profile();
    const int cards = profile ? CardSlotUtils::InventoryMarkerCount(profile->CarUpgradeCards) : 0;
    context->InventoryMarkerCount = cards;
    context->IsShowInventoryMarker = cards > 0;
}

void CarUpgradeCardsController::UpdateMarketMarker() {
    const auto* profile = GlobalData::Profile();
    if (!profile) return;
    const DateTime last = profile->LeagueCrateDailyLastTimeOpen;
    const int hours = ConfigurationsExtensions::GetConstantInt("free_daily_crate_time");
    // The comparison is strict. If the constant were 24, a crate opened at 10:00 would count from
    // just after 10:00 the next day, not at that exact moment.
    const int count = last + TimeSpan::FromHours(hours) < GameDateTime::UtcNow() ? 1 : 0;
    context->MarketMarkerCount = count;
    context->IsShowMarketMarker = count > 0;
}

void CarUpgradeCardsController::RefreshDebugInfo() {
    // Falls back to the profile's active car, so the hints can be filled even when no car has been
    // taken yet.
    if (!carData) carData = GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
    // Outside debug mode it stops here, before the parameters are calculated and the hint strings
    // are built.
    if (!carData || !context->IsDebug.Get()) return;
    auto param = [this](CarParameterType type) { return CarDataExtensions::CalculateCarParamPlayer(*carData, type); };
    std::ostringstream skill;
    skill << "Power: " << param(CarParameterType::ENGINE_POWER) << ",\nNitro: " << param(CarParameterType::NITRO_POWER)
          << "\nGearbox: " << param(CarParameterType::GEARBOX) << "\nGrip: " << param(CarParameterType::GRIP)
          << "\nWeight: " << param(CarParameterType::WEIGHT) << "\n";
    context->SkillHint = skill.str();
    CarParams params(*carData);
    std::ostringstream gears;
    const auto& list = params.transmission.gears;
    // One row per gear: its index from 0, top speed, acceleration and acceleration under nitro.
    for (std::size_t i = 0; i < list.size(); ++i)
        gears << i << ", " << list[i].MaxSpeed << ", " << list[i].MaxAcceleration << ", " << list[i].NitroAcceleration << "\n";
    context->GearHint = gears.str();
}

void CarUpgradeCardsController::TakeCarAt(int index) {
    auto* cars = Cars();
    // An index outside the list changes nothing, so -1 may be passed without a check by the
    // caller.
    if (!cars || index < 0 || index >= static_cast<int>(cars->size())) return;
    carIndex = index;
    auto data = (*cars)[static_cast<std::size_t>(index)]->GetCarData();
    if (!data) return;
    carData = data;
    // The configuration is fetched along with the data, because `DisplayCar` compares the car's
    // stars with the limit and takes the blueprint from the configuration; the two must describe
    // the same car.
    carConfig = ConfigurationsExtensions::GetStockConfiguration(*carData);
}

void CarUpgradeCardsController::Browse(int step) {
    auto* cars = Cars();
    // `busy_` is tested here because a second press during a car change would move the selection
    // under the running routine.
    if (!cars || cars->empty() || !carData || busy_) return;
    if (CarContextManager::IsInstantiated()) CarContextManager::Instance()->UpdatePropertiesCar(carData->Model.value_or(""));
    const int count = static_cast<int>(cars->size());
    int index = carIndex < 0 ? 0 : carIndex;
    // Takes at most `count` steps, so it ends even when no car qualifies. The last step comes back
    // to the start, and `CarChangeRoutine` then leaves early if that model is already active.
    for (int walked = 0; walked < count; ++walked) {
        // Adding `count` keeps the remainder from going negative: with 5 cars, index 0 and step
        // -1, (0 - 1 + 5) % 5 gives 4, the last car. Forward from 4 it gives 10 % 5 = 0.
        index = (index + step + count) % count;
        const auto& entry = (*cars)[static_cast<std::size_t>(index)];
        // Event cars and unclaimed cars are passed over, so browsing stops at cars the player has.
        if (entry && !entry->IsEventCar && entry->IsClaimed) break;
    }
    TakeCarAt(index);
    StartRoutine(CarChangeRoutine());
    RefreshDebugInfo();
}

void CarUpgradeCardsController::OnPrevCar() { Browse(-1); }
void CarUpgradeCardsController::OnNextCar() { Browse(1); }

engine::Routine CarUpgradeCardsController::CarChangeRoutine() {
    auto* profile = GlobalData::Profile();
    // Nothing is saved or redrawn when the selection is already the active car.
    if (!profile || !carData || profile->ActiveCarModel == carData->Model) co_return;
    busy_ = true;
    // The profile changes before the save event and before the wait for the splash, so that the
    // save request and later readers meet the new model.
    profile->ActiveCarModel = carData->Model;
    EventManager::DispatchEvent("SAVE_GAME");
    bool overlay = false;
    auto* splash = SplashScreenController::InstanceIfAny();
    auto has = [&](DataModel::VinylTargetType target) {
        for (const auto& vinyl : carData->Vinyls)
            if (vinyl.TargetType == target) return true;
        return false;
    };
    // The splash covers the switch when the car has a body or glass vinyl that
    // `AvailableOnDriveVynils` reports as not available; other cars change in plain view.
    if ((!splash || !splash->IsActive()) && has(DataModel::VinylTargetType::Body) &&
        !CarUtils::AvailableOnDriveVynils(DataModel::VinylTargetType::Body, *carData))
        overlay = true;
    else if (has(DataModel::VinylTargetType::Glass) &&
             !CarUtils::AvailableOnDriveVynils(DataModel::VinylTargetType::Glass, *carData))
        overlay = true;
    // Waits until the splash is up before the old car is replaced.
    if (overlay && splash) co_yield splash->ShowByType(SplashScreenType::CAR_SWITCH);
    DisplayCar();
    // This screen listens to the event too. Its handler finds the model at `carIndex`, which
    // `Browse` has already moved, and returns; otherwise it would call `StopScreenRoutines` and
    // stop this very routine.
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    if (auto* card = blueprint.Get(); card && carConfig) card->UpdateWith(carConfig->blueprintId);
    if (auto* combo = comboPanel.Get()) combo->UpdateCombo(*carData);
    RefreshInventory(false);
    ShowChangedParams(std::string(), false);
    // Cleared before the splash hides, so the next browse need not wait for that.
    busy_ = false;
    if (overlay && splash && splash->IsActive()) co_yield splash->Hide();
}

// Serves changes of the active car made elsewhere, for example in another dialog. The selection is
// looked up again by model, since the event itself is not read.
void CarUpgradeCardsController::OnActiveCarChanged(Events::Event&) {
    const auto* profile = GlobalData::Profile();
    if (!carData || !profile) return;
    if (CarContextManager::IsInstantiated()) CarContextManager::Instance()->UpdatePropertiesCar(carData->Model.value_or(""));
    const std::string active = profile->ActiveCarModel.value_or("");
    auto* cars = Cars();
    if (!cars) return;
    int index = -1;
    for (std::size_t i = 0; i < cars->size() && index < 0; ++i)
        if ((*cars)[i] && (*cars)[i]->Source.id == active) index = static_cast<int>(i);
    // Covers two cases: the model is not in the list, or this screen already shows it, as after
    // its own car change.
    if (index < 0 || index == carIndex) return;
    TakeCarAt(index);
    // Stops a half-finished car change or fade before the new car is drawn, so that it cannot
    // resume over the new selection.
    StopScreenRoutines();
    DisplayCar();
    if (auto* combo = comboPanel.Get()) combo->UpdateCombo(*carData);
    RefreshSlots(false);
    RefreshInventory(false);
    RefreshDebugInfo();
    UpdateCarListAndInventoryMarkers();
}

void CarUpgradeCardsController::OpenDialog(const std::string& name) {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>(name);
}

void CarUpgradeCardsController::OnClickStarsUpgrade() {
    CarStarsUpgradeInfoDialogController::Open(carData ? carData->Model : std::nullopt);
}
// Opens the same dialog as the stars button, but names no car even when one is shown.
void CarUpgradeCardsController::OnClickEvolution() { CarStarsUpgradeInfoDialogController::Open(std::nullopt); }

void CarUpgradeCardsController::OnClickCarList() {
    if (auto* ui = UiController::InstanceIfAny(); ui && carData)
        if (auto* dialog = ui->ShowDialog<CarsListController>("CarList")) dialog->Initialize(carData->Model.value_or(""));
}

void CarUpgradeCardsController::OnClickCarListExtended() {
    if (auto* ui = UiController::InstanceIfAny(); ui && carData)
        if (auto* dialog = ui->ShowDialog<CarsListController>("CarListExtended"))
            dialog->Initialize(carData->Model.value_or(""));
}

void CarUpgradeCardsController::OnClickCardsInventory() { OpenDialog("CardsInventory"); }

engine::Routine CarUpgradeCardsController::SplashThen(std::string target) {
    // Set before the first wait; a second press while the splash is rising would otherwise start
    // another navigation.
    navigating_ = true;
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    auto* ui = UiController::InstanceIfAny();
    if (!ui) co_return;
    const std::string model = carData ? carData->Model.value_or("") : std::string();
    if (target == "Market") {
        if (auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET))
            market->Initialize(MarketControllerTab::Crates);
        // The market opens as a dialog over this screen, so the ways out are released again. The
        // other targets show another screen and leave the flag set.
        navigating_ = false;
    } else if (target == "Garage") {
        // Goes back to the garage tour if that screen is among the opened ones, else to the
        // ordinary garage. The car's model travels along as the screen's data.
        const bool tour = ui->GetOpenedScreen<ScreenController>(ScreenType::GarageTour) != nullptr;
        ui->ShowScreen(tour ? ScreenType::GarageTour : ScreenType::Garage, std::any(model), false);
    } else {
        ui->ShowScreen(ScreenType::GarageWithCarlist, std::any(model), false);
    }
}

engine::Routine CarUpgradeCardsController::MapRoutine() {
    navigating_ = true;
    // Cars waiting to be claimed come first: the claim flow runs and the routine ends without
    // showing the map itself.
    if (CarUtils::CanClaimCars()) {
        co_yield CarUtils::CheckForClaimCars();
        co_return;
    }
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

void CarUpgradeCardsController::MarketButton() {
    if (!navigating_) StartRoutine(SplashThen("Market"));
}
void CarUpgradeCardsController::OnMapHandler() {
    if (!navigating_) StartRoutine(MapRoutine());
}
void CarUpgradeCardsController::OnClickReturn() {
    if (!navigating_) StartRoutine(SplashThen("Garage"));
}
void CarUpgradeCardsController::OnClickReturnToGarageWithCarlist() {
    if (!navigating_) StartRoutine(SplashThen("GarageWithCarlist"));
}

void CarUpgradeCardsController::OnClickShowMode() {
    // Ends a fade still running in the other direction, or both would write the same panels'
    // alpha.
    StopScreenRoutines();
    StartRoutine(ShowModeRoutine());
}

void CarUpgradeCardsController::OnClickNormalMode() {
    StopScreenRoutines();
    StartRoutine(NormalModeRoutine());
}

engine::Routine CarUpgradeCardsController::ShowModeRoutine() {
    // Changed before the fade, not after it, so that a second tap on the view during the fade is
    // ignored by `OnTap`.
    isNormal = false;
    if (auto* camera = GarageViewCamera::InstanceIfAny())
        camera->RotateToTypeId(kShowSetting, true, false);
    if (GarageCar* car = ShownCar()) car->SetSteerAngle(0);
    co_yield ModePanels::ToShow(normalModePanel, showModePanel, kFadeSeconds);
}

engine::Routine CarUpgradeCardsController::NormalModeRoutine() {
    isNormal = true;
    // Returns the place to target 0, because `OnClickSwitchEnv` may have moved it during show
    // mode.
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->ChangeTarget(0);
    if (auto* camera = GarageViewCamera::InstanceIfAny())
        camera->RotateToTypeId(kNormalSetting, false, false);
    // Normal mode shows the car with its wheels turned; show mode sets the angle back to 0.
    if (GarageCar* car = ShownCar()) car->SetSteerAngle(25);
    Lights(false);
    co_yield ModePanels::Fade(showModePanel, 1, 0, kFadeSeconds);
    // The lights go off before the fade, but the button's flag waits until the show panel has
    // faded, so the button does not change while still visible.
    context->IsActiveMotor = false;
    co_yield ModePanels::ToNormal(normalModePanel, showModePanel, kFadeSeconds);
}

void CarUpgradeCardsController::OnClickMotorSetter() {
    // The flag is flipped first and then read back, so that button and lights share one value.
    context->IsActiveMotor = !context->IsActiveMotor.Get();
    Lights(context->IsActiveMotor.Get());
}

void CarUpgradeCardsController::OnClickSwitchEnv() {
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->SwitchTarget();
}

void CarUpgradeCardsController::Update() {
    // Notes the last frame in which some dialog existed, for `OnTap` to compare with. With a limit
    // of 5, a dialog last seen in frame 100 blocks taps up to frame 105, and 106 is the first to
    // count.
    if (engine::Engine::Current().FindObjectOfType<DialogController>()) lastDialogFrame_ = engine::Time::FrameCount();
}

void CarUpgradeCardsController::OnTap(const engine::ui::FingerTap& tap) {
    // A tap counts only if it neither began nor ended over the interface; this keeps button
    // presses and drags off a panel from starting show mode.
    if (!isNormal || tap.startedOverGui || tap.isOverGui || !isInited) return;
    // The press that closed a dialog lands on the view for a frame or two after it.
    if (engine::Time::FrameCount() - lastDialogFrame_ <= kDialogTapFrames) return;
    OnClickShowMode();
}
