/** @file style_screen_controller.cpp Car stepping, the plate field, leaving and the commit of a changed look. */
#include "styling/style_screen_controller.h"

#include <algorithm>
#include <cctype>

#include "audio/audio_controller.h"
#include "cameras/orbit/garage_edit_camera.h"
#include "car/look/car_number.h"
#include "car/look/places/car_place_controller.h"
#include "config/constant_config_type.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "core/cache_manager.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_global.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Runs the main styling screen: it steps through the owned cars, edits the number plate, opens the
// sub-screens and commits a changed look on the way out. `CloneCarData` keeps the live record
// beside a snapshot, and `LookChanged` compares the two to decide whether a commit is needed. The
// sub-screens get the same live record, so their edits count in that comparison. Leaving runs as a
// routine that raises the splash, commits, switches the screen and only then clears the car place.
SplashScreenController* Splash() {
    return SplashScreenController::IsInstantiated() ? SplashScreenController::Instance() : nullptr;
}

// Null without a profile, without a model or when the profile has no such car. The first match
// wins.
std::shared_ptr<DataModel::CarData> ProfileCar(const std::optional<std::string>& model) {
    if (!GlobalData::UserProfile || !model) return nullptr;
    for (const auto& car : GlobalData::UserProfile->Cars)
        if (car && car->Model == model) return car;
    return nullptr;
}

}  // namespace

void StyleScreenController::Awake() {
    using DataModel::Constants::ConstantConfigType;
    // Without the configured constant, the expression already in `carNumberRegex` stays in use.
    if (ConfigurationsExtensions::HasConstant(ConstantConfigType::carNumberRegex))
        carNumberRegex = ConfigurationsExtensions::GetConstantConfiguration(ConstantConfigType::carNumberRegex);
}

void StyleScreenController::OnEnable() {
    // `OnDisable` removes this with an equal binding, so the object and the method must be the
    // same in both places.
    EventManager::AddEventListener("CarChangedEvent", Events::EventHandler::Bind(this, &StyleScreenController::OnCarChanged));
    if (SplashScreenController* splash = Splash(); splash && splash->IsActive()) {
        if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, "UI/4090", false, 1);
        StartRoutine(splash->Hide());
    }
    // `Initialize` sets `isInited`, so enabling the screen again later does not prepare the scene
    // a second time.
    if (!isInited && MapSceneManager::IsInstantiated())
        MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::GARAGE_EDIT);
    if (GarageEditCamera::IsInstantiated()) GarageEditCamera::Instance()->RotateToTypeId(settingName, false, false);
}

void StyleScreenController::OnDisable() {
    EventManager::RemoveEventListener("CarChangedEvent", Events::EventHandler::Bind(this, &StyleScreenController::OnCarChanged));
}

void StyleScreenController::Start() {
    StartRoutine(LowerPanelAnimation(true));
    UpdateStyle();
    if (GlobalData::UserProfile && GlobalData::UserProfile->UserProfileData &&
        GlobalData::UserProfile->UserProfileData->TutorialProgress == TutorialStage::OPEN_STYLE_EDITOR &&
        UiController::IsInstantiated())
        UiController::Instance()->ShowDialog(kTutorialDialog);
}

void StyleScreenController::Initialize(const std::any& data) {
    std::shared_ptr<DataModel::CarData> car;
    if (const auto* record = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) car = *record;
    // The car comes before the list, because `CreateCarList` searches for the model of `carData`
    // to set `carIndex`.
    CloneCarData(car);
    CreateCarList();
    isInited = true;
}

void StyleScreenController::CloneCarData(std::shared_ptr<DataModel::CarData> car) {
    carData = std::move(car);
    // A separate copy, so edits made through `carData` leave it as it was. Sharing the pointer
    // instead would make `LookChanged` compare a record with itself and never find a difference.
    originalCarData = carData ? std::make_shared<DataModel::CarData>(*carData) : nullptr;
    ShowName();
}

void StyleScreenController::ShowName() {
    auto* holder = gameObject().GetComponent<engine::ui::DataContext>();
    auto context = holder ? holder->GetViewModelAs<StyleScreenContext>() : nullptr;
    // The name is empty when there is no car or the car has no model.
    if (context) context->CarName = carData && carData->Model ? LocalizationManager::Get("car_" + *carData->Model) : std::string();
}

void StyleScreenController::CreateCarList() {
    cars.clear();
    // Stays -1 when the current car is not among the claimed ones.
    carIndex = -1;
    if (!CarContextManager::IsInstantiated()) return;
    for (const auto& entry : CarContextManager::Instance()->cars)
        if (entry && entry->IsClaimed) cars.push_back(entry);
    if (!carData) return;
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (carData->Model && cars[i]->Source.id == *carData->Model) {
            carIndex = static_cast<int>(i);
            break;
        }
}

bool StyleScreenController::LookChanged() const {
    if (!carData || !originalCarData) return false;
    // Only what goes into the visuals hash counts as a change of look. Without a car there is
    // nothing to commit, hence false above.
    return CarDataExtensions::GetVisualsMD5Hash(*originalCarData) != CarDataExtensions::GetVisualsMD5Hash(*carData);
}

void StyleScreenController::OnClickPrevCar() { ChangeCar(-1); }
void StyleScreenController::OnClickNextCar() { ChangeCar(1); }

void StyleScreenController::ChangeCar(int step) {
    const int count = static_cast<int>(cars.size());
    if (count < 2) return;
    int index = carIndex + step;
    // Both ends wrap: with 3 cars, previous from 0 gives 2 and next from 2 gives 0. From -1, next
    // gives 0 and previous gives 2.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    carIndex = index;
    const auto& entry = cars[static_cast<std::size_t>(index)];
    std::shared_ptr<DataModel::CarData> next = entry->GetCarData();
    // A listed car without a record of its own is shown with one built from its configuration.
    if (!next) next = ConfigurationsExtensions::ToShowcaseCarData(entry->Source);
    if (!next) return;
    // Has to come before the car place and the snapshot change below, since the commit caches the
    // vinyl textures of the car still standing there and finds its record by the old snapshot.
    if (LookChanged()) ApplyStyleChanges();
    // Set before the two events, so that their listeners, the save among them, meet the new model.
    if (GlobalData::UserProfile && GlobalData::UserProfile->UserProfileData)
        GlobalData::UserProfile->UserProfileData->ActiveCarModel = next->Model;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->CreateCarSynchronously(next);
    // Takes a fresh snapshot, so the new car starts out unchanged.
    CloneCarData(next);
    UpdateStyle();
}

void StyleScreenController::OnNumberTextChangedHandler(const std::string& text) {
    std::string upper = text;
    // The cast matters: `toupper` is undefined for negative values, which a plain `char` may hold
    // for bytes above 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string cleaned = CarNumber::RemoveMatches(upper, carNumberRegex);
    // Written back only on a difference, so text that is already clean causes no further change of
    // the field. "ab1" becomes "AB1" if the expression removes none of it.
    if (numberField && numberField->text() != cleaned) numberField->SetText(cleaned);
}

void StyleScreenController::OnNumberTextEditEndedHandler(const std::string&) {
    if (!numberField) return;
    // Read and cleaned before the field is emptied below. An empty result is stored as well and
    // replaces the earlier nickname.
    const std::string text = CarNumber::RemoveMatches(numberField->text(), carNumberRegex);
    if (carData) carData->Nickname = text;
    // No text is passed along, so the nickname has to be in the record by now.
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->UpdateCarNumber();
    numberField->SetText("");
}

void StyleScreenController::OpenWithCar(ScreenType type) {
    // The receiving screens cast the data to exactly this shared pointer type; wrapping anything
    // else would leave them without the car. Sharing the pointer is also what makes their edits
    // appear in `carData`.
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(type, std::any(carData), true);
}

void StyleScreenController::BodyPaintButtonHandler() { OpenWithCar(ScreenType::StyleBodyPaint); }
void StyleScreenController::GlassPaintButtonHandler() { OpenWithCar(ScreenType::StyleGlassPaint); }
void StyleScreenController::WheelsButtonHandler() { OpenWithCar(ScreenType::StyleWheels); }
void StyleScreenController::ObvesyButtonHandler() { OpenWithCar(ScreenType::StyleParts); }
void StyleScreenController::DecalsButtonHandler() { OpenWithCar(ScreenType::StyleDecals); }

void StyleScreenController::OnHome() { StartRoutine(Home()); }
void StyleScreenController::OnClickReturnToGarage() { StartRoutine(GoToGarage()); }

void StyleScreenController::ApplyStyleChanges() {
    // Found through the snapshot's model, so this must run before `CloneCarData` replaces the
    // snapshot. The result is null for a car that the profile does not hold.
    std::shared_ptr<DataModel::CarData> record = originalCarData ? ProfileCar(originalCarData->Model) : nullptr;
    if (CarPlaceController::IsInstantiated())
        if (auto& car = CarPlaceController::Instance()->car) car->CacheVinylTextures();
    CarUtils::BakeCarRender(record.get(), 256);
    CacheManager::Clear();
    EventManager::DispatchEvent("SAVE_GAME");
}

engine::Routine StyleScreenController::AcceptChangesWithoutDialog() {
    // Waits until the splash has been shown, so the work of the commit happens behind it.
    if (SplashScreenController* splash = Splash()) co_yield splash->ShowByType(SplashScreenType::BLACK);
    ApplyStyleChanges();
}

engine::Routine StyleScreenController::Home() {
    if (SplashScreenController* splash = Splash()) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    // The nested routine is awaited, so the commit is finished before the map replaces this
    // screen.
    if (LookChanged()) co_yield AcceptChangesWithoutDialog();
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    // Last, because the commit above still needs the car in its place.
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
}

engine::Routine StyleScreenController::GoToGarage() {
    if (SplashScreenController* splash = Splash()) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (LookChanged()) co_yield AcceptChangesWithoutDialog();
    // The garage is handed the model as a plain string, empty when there is no car.
    const std::string model = carData && carData->Model ? *carData->Model : std::string();
    if (UiController::IsInstantiated()) {
        UiController* ui = UiController::Instance();
        bool tour = false;
        // One tour screen anywhere among the current screens is enough to return to the tour
        // instead of the plain garage.
        for (ScreenController* screen : ui->Screens()) tour = tour || screen->Type == ScreenType::GarageTour;
        ui->ShowScreen(tour ? ScreenType::GarageTour : ScreenType::Garage, std::any(model), false);
    }
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
}

void StyleScreenController::UpdateStyle() {
    if (carData) CarDataExtensions::GetStyle(*carData, true);
}

// Raised for instance by the parts screen after a part has been chosen.
void StyleScreenController::OnCarChanged(Events::Event&) { UpdateStyle(); }

engine::Routine StyleScreenController::LowerPanelAnimation(bool show) {
    // A local handle, tested again on each pass, because the panel may be destroyed while the
    // routine waits between frames.
    auto panel = panelContent;
    if (!panel) co_return;
    if (show) {
        // Activated before the fade so that it can be seen; when hiding, the panel is deactivated
        // only after alpha has reached 0.
        panel->gameObject().SetActive(true);
        while (panel && panel->alpha < 1) {
            // The step follows the frame time, so the duration does not depend on the frame rate.
            // At speed 2 and frames of 0.25 s, alpha goes 0, 0.5, 1. The minimum stops an
            // overshoot after a long frame.
            panel->alpha = std::min(1.0f, panel->alpha + speedAlpha * engine::Time::DeltaTime());
            co_yield nullptr;
        }
    } else {
        while (panel && panel->alpha > 0) {
            panel->alpha = std::max(0.0f, panel->alpha - speedAlpha * engine::Time::DeltaTime());
            co_yield nullptr;
        }
        if (panel) panel->gameObject().SetActive(false);
    }
}
