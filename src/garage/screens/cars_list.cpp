/** @file cars_list.cpp The grid routine, the counters, the tile press and the ways out of the car list. */
#include "garage/screens/cars_list.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/ui/ui_templates.h"
#include "garage/rules/car_utils.h"
#include "garage/screens/car_item_elements.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/screens/selected_car_map.h"
#include "garage/state/car_context_manager.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Null when there is no UI controller or it has no screen; callers test for it.
ScreenController* CurrentScreen() {
    UiController* ui = UiController::InstanceIfAny();
    return ui ? ui->GetCurrentScreen() : nullptr;
}

bool OnMap() {
    const ScreenController* screen = CurrentScreen();
    return screen && screen->Type == ScreenType::Map;
}

// An empty string stands for both no profile and no active car.
std::string ActiveModel() {
    const auto& user = GlobalData::UserProfile;
    return user && user->UserProfileData ? user->UserProfileData->ActiveCarModel.value_or("") : "";
}

void Show(const engine::Handle<engine::ui::RectTransform>& rect, bool on) {
    if (auto* r = rect.Get()) r->gameObject().SetActive(on);
}

// A missing rect counts as not shown. Only the object's own flag is read, so a hidden parent does
// not change the answer.
bool Shown(const engine::Handle<engine::ui::RectTransform>& rect) {
    const auto* r = rect.Get();
    return r && r->gameObject().activeSelf();
}

using engine::ui::ChildrenHeight;
using engine::ui::HeightOf;
using engine::ui::SetHeight;

// While the tutorial is at one of these stages, ShowGrid opens the dialog that leads from the car
// list to the garage.
const std::vector<TutorialStage> kGarageTutorialStages{
    TutorialStage::INSTALL_PART_1, TutorialStage::INSTALL_PART_2, TutorialStage::INSTALL_PART_3, TutorialStage::UPGRADE_PART_1,
    TutorialStage::UPGRADE_PART_2, TutorialStage::UPGRADE_PART_3, TutorialStage::COMBO,          TutorialStage::OPEN_STYLE_EDITOR};

}  // namespace

// Listening lasts from here to OnDestroy, not just while the list is enabled, so a hidden list
// still reacts to both events. Each binding must be matched by a removal there.
void CarsList::Awake() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CarsList::OnCloseAllDialog));
    EventManager::AddEventListener("PROMO_CAR_CHANGED", Events::EventHandler::Bind(this, &CarsList::OnChangedPromoCarHandler));
    if (CarContextManager* manager = CarContextManager::InstanceIfAny()) {
        // The flag is raised right before the update, as in SyncWithManager, to ask for fresh
        // properties.
        manager->isNeedUpdate = true;
        manager->UpdatePropertiesAllCars();
    }
}

void CarsList::OnDestroy() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CarsList::OnCloseAllDialog));
    EventManager::RemoveEventListener("PROMO_CAR_CHANGED", Events::EventHandler::Bind(this, &CarsList::OnChangedPromoCarHandler));
}

// Ties the list to its dialog controller. `isInit` then tells HideAfterAnimation that the list
// lives in a dialog and must not size its own content.
void CarsList::Initialize(CarsListController& controller) {
    carsListController = controller.GetHandle<CarsListController>();
    gameObject().transform().localScale = {1, 1, 1};
    classIndex = 0;
    Highlight(0);
    isInit = true;
}

// Turns on the entry at `index` and turns off the others; an index outside the list leaves them
// all off.
void CarsList::Highlight(int index) {
    for (std::size_t i = 0; i < FilterButtons.size(); ++i)
        if (auto* button = FilterButtons[i].Get()) button->SetActive(static_cast<int>(i) == index);
}

// Over the map only this dialog closes and the others stay. From another screen the player is
// taken to the map, at the active car.
void CarsList::OnClickReturn() {
    if (OnMap()) {
        if (auto* controller = carsListController.Get()) controller->Close(false);
        return;
    }
    Navigate(ShowMap(ActiveModel()));
}

// Differs from OnClickReturn over the map: the event closes every listening dialog, and this list
// destroys itself on it.
void CarsList::OnClickToMap() {
    if (OnMap()) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    Navigate(ShowMap(ActiveModel()));
}

// -1 is no class index, so FilterClass gives null and cars of every class are listed.
void CarsList::OnShow() { StartRoutine(ShowGrid(-1)); }
void CarsList::OnHide() { HideAfterAnimation(); }

// The index is stored before FilterGrid runs, because FilterGrid ignores its argument and reads
// `classIndex`.
void CarsList::ApplyFilter(int index) {
    classIndex = index;
    Highlight(index);
    FilterGrid(index);
}

void CarsList::HideAfterAnimation() {
    engine::ui::ScrollRect* scroller = scrollerGrid.Get();
    if (!isInit && scroller) {
        // A list used outside the dialog: two rows of tiles side by side.
        constexpr float kCellWidth = 160, kSpacing = 8;
        // Half the tiles rounded up gives the columns. Seven tiles make 3 + 1 = 4 columns, and a
        // width of 4 * 160 + 3 * 8 = 664. With no tiles the max() keeps the spacing at 0 instead
        // of -8. The height is left as it was.
        const int k = carItemsCount / 2 + carItemsCount % 2;
        if (auto* content = scroller->content.Get())
            if (auto* rect = content->GetComponent<engine::ui::RectTransform>())
                rect->SetSizeDelta({kCellWidth * static_cast<float>(k) + kSpacing * static_cast<float>(std::max(k - 1, 0)), rect->sizeDelta().y});
    }
    // Scrolling stays off until ShowGrid turns it on again.
    if (scroller) scroller->vertical = false;
    if (auto* controller = carsListController.Get()) controller->Close(true);
}

// Repeats only the image step for tiles that still exist and have a context; their other
// properties are untouched.
void CarsList::StartApplyCarImages() {
    for (const auto& handle : gridItems)
        if (auto* tile = handle.Get(); tile && tile->carContext) tile->carContext->ApplyCarImage(*tile);
}

void CarsList::OnClickGrid() { FilterGrid(classIndex); }

// Stops a build in progress, so two ShowGrid routines never add tiles to the grid together. The
// new run clears the tiles the old one left.
void CarsList::FilterGrid(int) {
    StopAllRoutines();
    StartRoutine(ShowGrid(classIndex));
}

// Resets only the index and the highlight; the tiles stay until the grid is next built.
void CarsList::DefaultFilter() {
    classIndex = 0;
    Highlight(0);
}

// An owned car opens in the garage. A car not yet owned goes to the claim screen when the player
// has enough blueprints for its starting stars, and otherwise to the garage as well.
void CarsList::OnCarSelected(const std::shared_ptr<CarContextGlobal>& car) {
    if (!car) return;
    const CarConfig& row = car->Source;
    if (car->GetCarData()) {
        Navigate(ShowGarage(row.id));
        return;
    }
    int have = 0;
    if (const auto& user = GlobalData::UserProfile) have = UserProfileExtensions::GetResource(*user, row.blueprintId);
    // Stars count from 1 and the table from 0. With starsDefault 2 and blueprintsPerStar {10, 25}
    // the price is 25, so 25 blueprints claim the car and 24 do not. A star value outside the
    // table counts as not enough.
    const int index = row.starsDefault - 1;
    const bool enough = index >= 0 && index < static_cast<int>(row.blueprintsPerStar.size()) &&
                        have >= row.blueprintsPerStar[static_cast<std::size_t>(index)];
    Navigate(enough ? ShowCarUpgrade(row, true) : ShowGarage(row.id));
}

// Lets one navigation run at a time, so a second press during the splash is dropped. Each routine
// passed here clears `navigating_` at its end; a new one must do so too, or later presses are
// ignored.
void CarsList::Navigate(engine::Routine routine) {
    if (navigating_) return;
    navigating_ = true;
    StartRoutine(std::move(routine));
}

void CarsList::OnCloseAllDialog(Events::Event&) { engine::Engine::Current().Destroy(gameObject()); }

// Gives a copy of the manager's list, empty without a manager. The vector is separate but the car
// contexts are shared, so later property updates show through it.
std::vector<std::shared_ptr<CarContextGlobal>> CarsList::SyncWithManager() {
    CarContextManager* manager = CarContextManager::InstanceIfAny();
    if (!manager) return {};
    // Rows are counted as the manager lists them, so a row of another active value does not
    // rebuild the list on every show.
    if (manager->cars.empty() || manager->cars.size() != CarContextManager::CountListedCars()) manager->CreateListCars();
    manager->isNeedUpdate = true;
    // Properties are refreshed before the sort, so sorting works on current data.
    manager->UpdatePropertiesAllCars();
    manager->SortCarsList();
    return manager->cars;
}

void CarsList::CheckAndSortGrid() { cars = SyncWithManager(); }

void CarsList::ClearCarsListGrid() {
    for (const auto& handle : gridItems)
        if (auto* tile = handle.Get()) {
            // The callback is removed before the object, so a tile being destroyed cannot start a
            // navigation.
            tile->onClick = nullptr;
            engine::Engine::Current().Destroy(tile->gameObject());
        }
    gridItems.clear();
}

// Refreshes the tiles in place, without making, removing or reordering any. A tile whose car is no
// longer listed keeps what it showed.
void CarsList::UpdateCarListGrid() {
    CheckAndSortGrid();
    for (const auto& handle : gridItems) {
        CarItemElements* tile = handle.Get();
        if (!tile) continue;
        // Matched by model id and not by context pointer, since the manager may have recreated its
        // contexts.
        const auto car = std::find_if(cars.begin(), cars.end(), [&](const auto& c) { return c && c->Source.id == tile->Model(); });
        if (car == cars.end()) continue;
        (*car)->ApplyPropertiesToItem(*tile);
        tile->carContext = *car;
        (*car)->ApplyCarImage(*tile);
    }
}

void CarsList::ApplySelectedCarModel(int) {}
bool CarsList::CheckSelected(const std::string&) { return false; }
bool CarsList::CheckActiveCar(const std::string& model) { return model == ActiveModel(); }

void CarsList::OnChangedPromoCarHandler(Events::Event&) {
    const auto& user = GlobalData::UserProfile;
    const std::string promo = user && user->UserProfileData ? user->UserProfileData->PromoCar.value_or("") : "";
    // The test for an empty promo keeps a tile with an empty model from matching when no promotion
    // is set.
    for (const auto& handle : gridItems)
        if (auto* tile = handle.Get()) tile->SetPromo(!promo.empty() && tile->Model() == promo);
}

// Index 0 means all classes, so class buttons count from 1: index 1 is CarClasses[0], and with
// four classes 4 is the last and 5 gives null. ShowGrid takes null as no filter.
const CarClassConfig* CarsList::FilterClass(int index) {
    const auto& config = GlobalData::Configurations;
    if (!config || index < 1 || index > static_cast<int>(config->CarClasses.size())) return nullptr;
    return &config->CarClasses[static_cast<std::size_t>(index - 1)];
}

// Finds only tiles built so far; a car left out by the filter gives null.
CarItemElements* CarsList::TileOf(const std::string& model) {
    for (const auto& handle : gridItems)
        if (auto* tile = handle.Get(); tile && tile->Model() == model) return tile;
    return nullptr;
}

// The parent comes first because the block's height includes it: a title of 30 over 200 of tiles
// gives 230.
void CarsList::SetBlockHeight(engine::ui::RectTransform* block, engine::ui::RectTransform* title, engine::ui::RectTransform* parent) {
    SetHeight(parent, ChildrenHeight(parent));
    SetHeight(block, HeightOf(title) + HeightOf(parent));
}

// Gives null when the template cannot be made or lacks its CarItemElements. With no parent the
// tile goes under the list itself.
CarItemElements* CarsList::MakeTile(const std::shared_ptr<CarContextGlobal>& car, engine::ui::RectTransform* parent) {
    engine::GameObject* object = engine::ui::InstantiateTemplate(carItemTemplate, parent ? &parent->gameObject() : &gameObject());
    CarItemElements* tile = object ? object->GetComponent<CarItemElements>() : nullptr;
    if (!tile) return nullptr;
    // A handle instead of `this`, so a press that arrives after the list is destroyed is ignored.
    const auto self = GetHandle<CarsList>();
    tile->onClick = [self](const std::shared_ptr<CarContextGlobal>& pressed) {
        if (auto* list = self.Get()) list->OnCarSelected(pressed);
    };
    // The model is the key by which TileOf, UpdateCarListGrid and the promotion handler find this
    // tile later.
    tile->Model(car->Source.id);
    tile->IsSelected(CheckSelected(car->Source.id));
    tile->IsActiveCar(CheckActiveCar(car->Source.id));
    gridItems.push_back(tile->GetHandle<CarItemElements>());
    car->ApplyPropertiesToItem(*tile);
    tile->carContext = car;
    car->ApplyCarImage(*tile);
    return tile;
}

// Counts cars that can be claimed or upgraded, from `cars` and not from the tiles, so a class
// filter does not change the badges. Entry 0 holds the total and entry i + 1 belongs to class i:
// counts of 2, 0 and 1 show 2, hide the second badge, show 1, and put 3 in the total.
void CarsList::ShowClassMarkers() {
    const auto& config = GlobalData::Configurations;
    int sum = 0;
    if (config)
        for (std::size_t i = 0; i < config->CarClasses.size(); ++i) {
            const std::string& id = config->CarClasses[i].id;
            const int n = static_cast<int>(std::count_if(cars.begin(), cars.end(), [&](const auto& car) {
                return car && car->Source.carClass == id && (car->CanClaim || car->CanUpgrade);
            }));
            // Added even when the class has no badge of its own, so the total covers every
            // configured class.
            sum += n;
            if (i + 1 < Markers.size())
                if (auto* badge = Markers[i + 1].Get()) badge->SetActive(n > 0);
            if (i + 1 < MarkerTexts.size())
                if (auto* text = MarkerTexts[i + 1].Get()) text->text = std::to_string(n);
        }
    if (!Markers.empty()) {
        if (auto* badge = Markers[0].Get()) badge->SetActive(sum > 0);
        if (!MarkerTexts.empty())
            if (auto* text = MarkerTexts[0].Get()) text->text = std::to_string(sum);
    }
}

// Builds the grid over many frames: sync the cars, clear the old tiles, then add one tile at a
// time and grow its block.
engine::Routine CarsList::ShowGrid(int filter) {
    // Read once at the start, because the images may become available during the build and the end
    // must still know whether a splash was wanted.
    const bool preloader = !CarUtils::IsCarImagesAvailable();
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny();
        preloader && splash && !splash->IsActive())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    // Comes before the markers, which count the `cars` it refreshes.
    CheckAndSortGrid();
    ClearCarsListGrid();
    ShowClassMarkers();

    if (auto* scroller = scrollerGrid.Get()) {
        scroller->vertical = true;
        // Puts the view back at the top, as the list is built anew.
        scroller->SetNormalizedPosition({0, 1});
    }
    // Both blocks start hidden and appear with their first tile, so a group without cars shows no
    // title.
    Show(claimedBlock, false);
    Show(notClaimedBlock, false);
    co_yield nullptr;

    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        if (std::find(kGarageTutorialStages.begin(), kGarageTutorialStages.end(), user->UserProfileData->TutorialProgress) !=
            kGarageTutorialStages.end())
            if (UiController* ui = UiController::InstanceIfAny())
                ui->ShowDialog(DialogNameConstants::TUTORIAL_CARLIST_TO_GARAGE);

    ApplySelectedCarModel(filter);
    const CarClassConfig* only = FilterClass(filter);
    // A copy: a refresh during the build replaces `cars` without pulling the walk from under it.
    const std::vector<std::shared_ptr<CarContextGlobal>> walk = cars;
    for (const auto& car : walk) {
        // Empty entries and cars of other classes are skipped without spending a frame.
        if (!car || (only && car->Source.carClass != only->id)) continue;
        // Having car data is what makes a car owned, and it decides which of the two blocks gets
        // the tile.
        const bool owned = car->GetCarData() != nullptr;
        if (owned && !Shown(claimedBlock)) Show(claimedBlock, true);
        if (!owned && !Shown(notClaimedBlock)) Show(notClaimedBlock, true);
        MakeTile(car, (owned ? claimedParent : notClaimedParent).Get());
        // A frame passes between making the tile and measuring, and another after it, so each car
        // takes two frames and the list grows step by step.
        co_yield nullptr;
        SetBlockHeight(claimedBlock.Get(), claimedTitle.Get(), claimedParent.Get());
        SetBlockHeight(notClaimedBlock.Get(), notClaimedTitle.Get(), notClaimedParent.Get());
        co_yield nullptr;
    }
    // HideAfterAnimation works out its columns from this count.
    carItemsCount = static_cast<int>(gridItems.size());
    // Blocks of 300 and 200 give 516. The gap of 16 is added even when only one block is shown.
    if (auto* viewport = itemsWieport.Get())
        SetHeight(viewport, HeightOf(claimedBlock.Get()) + 16 + HeightOf(notClaimedBlock.Get()));
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny();
        preloader && splash && splash->IsActive())
        co_yield splash->Hide();
}

// The model is taken by value because the routine outlives the call across its yields.
engine::Routine CarsList::ShowGarage(std::string model) {
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    // Read after the splash, since the screen may have changed while it was coming up.
    ScreenController* current = CurrentScreen();
    if (current && current->Type == ScreenType::Garage) {
        // A garage that is already open is pointed at the new car instead of being shown again.
        current->Initialize(std::any(model));
    } else if (UiController* ui = UiController::InstanceIfAny()) {
        ui->ShowScreen(ScreenType::Garage, std::any(model), false);
    }
    navigating_ = false;
}

// With `canClaim` the claim screen opens for the car; without it the upgrade card screen opens
// afresh. The row is copied in so it stays valid across the yields.
engine::Routine CarsList::ShowCarUpgrade(CarConfig car, bool canClaim) {
    if (canClaim) {
        if (SplashScreenController* splash = SplashScreenController::InstanceIfAny())
            co_yield splash->ShowByType(SplashScreenType::DEFAULT);
        if (UiController* ui = UiController::InstanceIfAny())
            ui->ShowScreen(ScreenType::CarClaim, std::any(car.id + ":free"), false);
    } else {
        // The screen is noted before the splash through a handle. If it goes away in the meantime
        // the handle gives null and nothing is closed.
        engine::Handle<ScreenController> noted;
        if (ScreenController* current = CurrentScreen()) noted = current->GetHandle<ScreenController>();
        if (SplashScreenController* splash = SplashScreenController::InstanceIfAny())
            co_yield splash->ShowByType(SplashScreenType::DEFAULT);
        UiController* ui = UiController::InstanceIfAny();
        // An upgrade card screen that is already open is closed first, so that the one shown below
        // replaces it.
        if (ScreenController* screen = noted.Get(); ui && screen && screen->Type == ScreenType::CarUpgradeCards)
            ui->CloseScreen(screen, false);
        if (ui) ui->ShowScreen(ScreenType::CarUpgradeCards, {}, false);
    }
    // Cleared before OnHide, which closes the dialog this list may belong to; the routine touches
    // none of its state after that.
    navigating_ = false;
    OnHide();
}

// An empty model, meaning no active car, is passed on like any other.
engine::Routine CarsList::ShowMap(std::string model) {
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    // The cast gives null when the screen does not support selecting a car, and the map is then
    // shown without a selection.
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* map = dynamic_cast<ISelectedCarMap*>(ui->ShowScreen(ScreenType::Map, std::any(model), false)))
            map->OnShowSelectedCar(model, true);
    navigating_ = false;
}

engine::Routine CarsList::ShowShowcase(CarConfig car) {
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    UiController* ui = UiController::InstanceIfAny();
    // A showcase on view is closed before the new one opens, so the screen starts again with this
    // car.
    if (ScreenController* current = CurrentScreen(); ui && current && current->Type == ScreenType::Showcase)
        ui->CloseScreen(current, false);
    if (ui) ui->ShowScreen(ScreenType::Showcase, std::any(car.id), false);
    navigating_ = false;
    // The dialog closes last, after the flag is cleared and the new screen has been asked for.
    if (auto* controller = carsListController.Get()) controller->Close(true);
}
