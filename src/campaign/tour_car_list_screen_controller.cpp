/** @file tour_car_list_screen_controller.cpp The league car list: its order, its buttons and the garage each opens. */
#include "campaign/tour_car_list_screen_controller.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_builder.h"
#include "garage/screens/garage_screen_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/splash_screen_controller.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

namespace {

// Lists the active cars as rows of a button and a label, and opens a garage for the one chosen.
// InitializeArena and InitializeTour differ in the OnSelect they install, which decides which
// garage opens; both then build the rows through ShowList. A click goes to OnCarSelected, which
// starts a claim for an unowned car with enough blueprints and otherwise calls OnSelect. Coming
// back to the screen builds the rows again.
int OwnedCog(CarContextGlobal& car) {
    auto data = car.GetCarData();
    return data ? CarDataExtensions::GetCog(data.get(), false, true) : 0;
}

}  // namespace

// Does nothing on its own, because the list needs an OnSelect first: InitializeArena and
// InitializeTour set it, build the rows and then call the base version directly.
void TourCarListScreenController::Initialize(const std::any&) {}

std::vector<std::shared_ptr<CarContextGlobal>> TourCarListScreenController::SortedCars() {
    std::vector<std::shared_ptr<CarContextGlobal>> owned, others;
    const auto& config = GlobalData::Configurations;
    // Without a manager or a configuration the result is an empty list, and the screen shows no
    // rows.
    if (!CarContextManager::IsInstantiated() || !config) return owned;
    auto* manager = CarContextManager::Instance();
    // Only the numbers are compared: 10 contexts against 11 listed cars cause a rebuild, while
    // equal numbers keep the contexts there are.
    if (manager->cars.empty() || manager->cars.size() != CarContextManager::CountListedCars()) manager->CreateListCars();
    manager->isNeedUpdate = true;
    manager->UpdatePropertiesAllCars();
    std::vector<std::string> models;
    // Only rows with a positive `active` are listed, so a context whose row is switched off is
    // dropped in the loop below.
    for (const auto& row : config->Cars)
        if (row.active > 0) models.push_back(row.id);
    std::string joined;
    for (const auto& model : models) joined += (joined.empty() ? "" : ", ") + model;
    Console::Log("Tour cars: " + joined);
    const auto listed = [&models](const std::string& model) { return std::find(models.begin(), models.end(), model) != models.end(); };
    for (const auto& car : manager->cars) {
        if (!car || !listed(car->Source.id)) continue;
        (car->IsClaimed ? owned : others).push_back(car);
    }
    // The two parts are sorted apart and then joined, so an unowned car rated 10 still comes after
    // owned ones rated 20 and 40. Cars of equal rating keep the manager's order.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return OwnedCog(*a) < OwnedCog(*b); });
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a->Cog() < b->Cog(); });
    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

void TourCarListScreenController::InitializeArena() {
    OnSelect = [this](const std::string& model) { OpenArenaGarage(model); };
    ShowList();
    ScreenController::Initialize({});
}

void TourCarListScreenController::InitializeTour(const TourConfig& mission) {
    // `mission` is captured by copy, because the callback runs on a later click, when the caller's
    // object may no longer exist.
    OnSelect = [this, mission](const std::string& model) { OpenTourGarage(model, mission); };
    ShowList();
    ScreenController::Initialize({});
}

void TourCarListScreenController::OnEnable() {
    // The rows are built again only after the screen has been initialised and has an OnSelect, so
    // an earlier enable adds none.
    ScreenController::OnEnable();
    // Back from a garage: ownership and ratings may have changed.
    if (isInited && OnSelect) ShowList();
}

void TourCarListScreenController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // An active dialog directly under this screen keeps the screen open, so the key press meant
    // for that dialog does not close both.
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    OnClickReturn();
}

void TourCarListScreenController::ShowList() {
    engine::GameObject* parent = carsParent.Get();
    if (!parent) {
        Console::Warning("TourCarListScreenController -> carsList is null");
        return;
    }
    // Works on a copy of the child list, so that destroying the rows cannot disturb the loop over
    // them.
    const std::vector<engine::GameObject*> old = parent->children();
    for (engine::GameObject* child : old) engine::Engine::Current().Destroy(*child);
    cars = SortedCars();
    namespace ui = engine::ui;
    const auto self = GetHandle<TourCarListScreenController>();
    for (const auto& car : cars) {
        const std::string model = car->Source.id;
        engine::GameObject& row = ui::AddPanel(*parent, "Car");
        // The listener shares ownership of the car's context, which therefore stays valid even
        // after `cars` is filled anew. The screen itself is held by a handle and tested before the
        // call.
        ui::AddButton(row, model, LocalizationManager::Get("car_" + model)).onClick.AddListener([self, car] {
            if (self) self->OnCarSelected(car);
        });
        // Uses the same source as the sort, owned data for owned cars and the context for the
        // others, so the numbers shown rise within each part.
        const int cog = car->IsClaimed ? OwnedCog(*car) : car->Cog();
        ui::AddLabel(row, "Info", std::string(car->IsClaimed ? "owned" : "not owned") + ", cog " + std::to_string(cog));
    }
}

void TourCarListScreenController::OpenArenaGarage(const std::string& model) {
    if (!UiController::IsInstantiated()) return;
    // The model travels as the screen's argument, and the arena setup follows only when the call
    // returned a garage.
    if (auto* garage = UiController::Instance()->ShowScreen<GarageScreenController>(ScreenType::GarageArena, std::any(model), true))
        garage->InitializeArena();
}

void TourCarListScreenController::OpenTourGarage(const std::string& model, const TourConfig& mission) {
    if (!UiController::IsInstantiated()) return;
    if (auto* garage = UiController::Instance()->ShowScreen<GarageScreenController>(ScreenType::GarageTour, std::any(model), true))
        garage->InitializeTour(mission);
}

void TourCarListScreenController::OnClickReturn() { Close(); }

bool TourCarListScreenController::CanClaimFromList(const CarConfig& row, int blueprints) {
    // Turns the star count into a position among the steps. A car with 1 default star and steps of
    // 15 and 30 uses index 0, so 15 blueprints are enough; a count of 0 or 3 has no step and is
    // refused.
    const int index = row.starsDefault - 1;
    if (index < 0 || index >= static_cast<int>(row.blueprintsPerStar.size())) {
        Console::Warning("[TourCarListScreenController] \"" + row.id + "\" has default stars " + std::to_string(row.starsDefault) +
                         " beyond its " + std::to_string(row.blueprintsPerStar.size()) + " blueprint steps: it cannot be claimed here");
        return false;
    }
    return blueprints >= row.blueprintsPerStar[static_cast<std::size_t>(index)];
}

void TourCarListScreenController::OnCarSelected(const std::shared_ptr<CarContextGlobal>& car) {
    if (!car) return;
    const CarConfig& row = car->Source;
    if (!car->IsClaimed) {
        const auto& user = GlobalData::UserProfile;
        // A missing user counts as zero blueprints. A car that is short of them is not refused: it
        // goes on to OnSelect like an owned one.
        const int blueprints = user ? UserProfileExtensions::GetResource(*user, row.blueprintId) : 0;
        if (CanClaimFromList(row, blueprints)) {
            StartRoutine(Claim(row.id));
            return;
        }
    }
    if (OnSelect) OnSelect(row.id);
}

// Takes the model by value because the routine goes on after the splash wait, when a reference to
// the caller's string might no longer be valid.
engine::Routine TourCarListScreenController::Claim(std::string model) {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    // The claim screen gets one string made of the model and the suffix, so a model "abc" is sent
    // as "abc:free".
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::CarClaim, std::any(model + ":free"), false);
}

void TourCarListScreenController::OnClickNext() {
    const auto* p = GlobalData::Profile();
    // When the profile names no active car, OnSelect is still called, with an empty model. Without
    // a profile or a callback nothing happens.
    if (p && OnSelect) OnSelect(p->ActiveCarModel.value_or(""));
}

void TourCarListScreenController::OnClickHome() {
    // Ends a claim that is still waiting for the splash, so its screen cannot open on top of the
    // way home. It must come before the start of Home, which it would otherwise stop as well.
    StopAllRoutines();
    StartRoutine(Home());
}

engine::Routine TourCarListScreenController::Home() {
    // The splash is waited for first, so the dialogs close and the map opens after it is up; with
    // no splash controller both happen at once.
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
}
