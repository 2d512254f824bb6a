/** @file car_selection_donuts_controller.cpp The donuts car selection's items, show routine, leaving and the pick's start. */
#include "garage/screens/car_selection_donuts_controller.h"

#include <algorithm>
#include <cstdio>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "core/utils/color_utils.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "garage/rules/car_utils.h"
#include "profile/car_data.h"
#include "profile/car_data_extensions.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Turns the player's cars whose model the filter lists into rated tiles and hands them to the view
// model one a frame, raising an event for each so that the tile list follows. A pick and Return
// both end in one guarded leave and differ in whether a model name travels with it. That leave
// runs outside the screen (overlay, save, close, then the filter's callback), so it works on
// copies and a handle. The map has its own short routine. Set-up must find the view model first,
// since the show routine uses it without a check.
engine::Routine ShowSplash(SplashScreenType type, bool forced) {
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->ShowByType(type, forced);
}

int RatingOf(const std::shared_ptr<DataModel::CarData>& car) {
    return car ? CarDataExtensions::GetCog(car.get(), false, true) : 0;
}

}  // namespace

// --- items ----------------------------------------------------------------------------------------

CarSelectionDonutsItem::CarSelectionDonutsItem(std::shared_ptr<DataModel::CarData> car) : CarSelectionDonutsItem(std::move(car), false) {}

CarSelectionDonutsItem::CarSelectionDonutsItem(std::shared_ptr<DataModel::CarData> car, bool noImage) : Source(std::move(car)) {
    UpdateProperties(noImage);
}

// Without a record or loaded configurations nothing is touched: a new tile keeps a rating of 0 and
// no pictures.
void CarSelectionDonutsItem::UpdateProperties(bool noImage) {
    const auto& config = GlobalData::Configurations;
    if (!Source || !config) return;
    Cog = RatingOf(Source);
    const CarTechLevelsConfig* tier = nullptr;
    // The last row whose minimum is reached wins, so the rows have to be in rising order of
    // `cogMin`: with minimums 0, 100 and 200 a rating of 150 stops at the 100 row. A 0 row placed
    // last would win instead.
    for (const auto& row : config->CarTechLevels)
        if (row.cogMin <= Cog.Get()) tier = &row;
    if (tier) {
        ClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {tier->cogImg});
        StageColor = Utils::ColorUtils::HexToColorRGB(tier->color1);
        StageColor2 = Utils::ColorUtils::HexToColorRGB(tier->color2);
    } else {
        Console::Error("[CarSelectionDonutsItem] no tech tier for rating " + std::to_string(Cog.Get()));
    }
    if (const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*Source)) {
        const auto type = std::find_if(config->CarClasses.begin(), config->CarClasses.end(),
                                       [&](const CarClassConfig& row) { return row.id == stock->carClass; });
        if (type != config->CarClasses.end()) ClassModelIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {type->icon});
    }
    if (!noImage) Image = CarUtils::GetCarRender(Source.get());
}

void CarSelectionDonutsContext::Initialize(CarSelectionDonutsController& screen) {
    controller = screen.GetHandle<CarSelectionDonutsController>();
    // The commands hold a handle and test it at the press, so the view model may outlive the
    // screen.
    Return.SetAction([self = controller] {
        if (self) self->ReturnHandler();
    });
    ToMap.SetAction([self = controller] {
        if (self) self->ToMapHandler();
    });
}

// --- the screen -----------------------------------------------------------------------------------

engine::Routine CarSelectionDonutsController::Open() {
    co_yield ShowSplash(SplashScreenType::DEFAULT, false);
    if (UiController::IsInstantiated())
        UiController::Instance()->ShowScreen(kTemplatePath, ScreenType::Donuts, {}, true);
}

void CarSelectionDonutsController::StartDonuts(std::shared_ptr<DataModel::CarData> car, const DonutsData& data) {
    const auto& user = GlobalData::UserProfile;
    if (!car || !car->Model || !user || !user->UserProfileData) return;
    // The donuts screen plays the active car.
    user->UserProfileData->ActiveCarModel = *car->Model;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
    if (StartDonutsGame) RoutineUtils::Start(StartDonutsGame(data));
}

void CarSelectionDonutsController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarSelectionDonutsContext>();
    if (!context) {
        Console::Error("[CarSelectionDonutsController] the screen has no CarSelectionDonutsContext");
        return;
    }
    context->Initialize(*this);
    filter = GenerateFilterDonuts ? GenerateFilterDonuts(&CarSelectionDonutsController::StartDonuts) : CarFilter{};
    // Filled once: a repeated set-up keeps the tiles it has, so they do not gain a second
    // listener.
    if (items.empty() && GlobalData::UserProfile) {
        for (const auto& car : GlobalData::UserProfile->Cars) {
            if (!car || !car->Model ||
                std::find(filter.models.begin(), filter.models.end(), *car->Model) == filter.models.end())
                continue;
            auto item = std::make_shared<CarSelectionDonutsItem>(car);
            item->CarSelected.AddListener([self = GetHandle<CarSelectionDonutsController>()](CarSelectionDonutsItem& picked) {
                if (self) self->OnCarSelected(picked);
            });
            items.push_back(item);
        }
    }
    // Equal ratings keep the profile's order: 120, 300, 120 becomes 300, then the two 120s as they
    // stood.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->Cog.Get() > b->Cog.Get(); });
    StartRoutine(ShowRoutine());
}

void CarSelectionDonutsController::OnEnable() {
    if (isInited && context) StartRoutine(ShowRoutine());
}

engine::Routine CarSelectionDonutsController::ShowRoutine() {
    // The list is emptied before the event, so a listener that reads it sees no old tiles. `items`
    // itself stays, which lets a later showing replay it.
    context->Items.clear();
    context->ItemsCleared.Invoke();
    if (SplashScreenController::IsInstantiated()) SplashScreenController::Instance()->HideImmidiately();
    co_yield nullptr;
    const DateTime started = GameDateTime::UtcNow();
    // The loop is suspended between tiles with its iterators alive, so `items` must not grow or
    // shrink until it ends. The marker step comes a frame after the event that has the tile made.
    for (const auto& item : items) {
        context->Items.push_back(item);
        context->ItemAdded.Invoke(item);
        co_yield nullptr;
        MarkerStep(item);
    }
    char seconds[32];
    // The cast keeps the fraction: half of TicksPerSecond prints as 0.500.
    std::snprintf(seconds, sizeof seconds, "%.3f",
                  static_cast<double>((GameDateTime::UtcNow() - started).Ticks) / TimeSpan::TicksPerSecond);
    Console::Info(std::string("Построение списка машин: ") + seconds);
}

void CarSelectionDonutsController::MarkerStep(const std::shared_ptr<CarSelectionDonutsItem>& item) {
    // Only a bonus text earns a marker, and only over a tile that is there to carry it.
    if (item->MultiBonus.Get().empty()) return;
    TargetUICarBonusController* targets = targetsController.Get();
    if (!targets) return;
    // Depth-first search with an explicit stack for the tile object that holds this very item,
    // compared by pointer. It stops at the first match and places nothing when there is none.
    std::vector<engine::GameObject*> open{&gameObject()};
    while (!open.empty()) {
        engine::GameObject* object = open.back();
        open.pop_back();
        if (object != &gameObject())
            if (auto* holder = object->GetComponent<engine::ui::DataContext>(); holder && holder->GetViewModel() == item) {
                targets->CreateMarker(object->GetComponent<engine::ui::RectTransform>());
                return;
            }
        const auto children = object->children();
        // Pushed backwards so that they come off in hierarchy order: children A, B, C go on as C,
        // B, A, and A with its subtree is searched before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) open.push_back(*it);
    }
}

void CarSelectionDonutsController::OnCarSelected(CarSelectionDonutsItem& item) {
    for (const auto& own : items)
        if (own.get() == &item) selected = own;
    Leave();
}

void CarSelectionDonutsController::ReturnHandler() { Leave(); }

void CarSelectionDonutsController::Leave() {
    // Nothing sets the flag back, so a second press while the overlay comes up starts no second
    // leave.
    if (leaving_) return;
    leaving_ = true;
    // The name is copied now, so a later change of `selected` has no effect; an empty one stands
    // for leaving without a pick.
    const std::string model = selected && selected->Source && selected->Source->Model ? *selected->Source->Model : "";
    // On the shared runner: the pick runs once the screen is gone.
    RoutineUtils::Start(LeaveRoutine(GetHandle<CarSelectionDonutsController>(), filter, model));
}

engine::Routine CarSelectionDonutsController::LeaveRoutine(engine::Handle<CarSelectionDonutsController> screen,
                                                           CarFilter filter, std::string model) {
    co_yield ShowSplash(SplashScreenType::BLACK, false);
    EventManager::DispatchEvent("SAVE_GAME");
    if (CarSelectionDonutsController* self = screen.Get()) self->Close();
    co_yield nullptr;
    if (!model.empty() && filter.onSelected) filter.onSelected(model);
}

// Runs on the screen itself, unlike the leave, since showing the map is its last step and nothing
// has to follow the screen's end.
void CarSelectionDonutsController::ToMapHandler() { StartRoutine(MapRoutine()); }

engine::Routine CarSelectionDonutsController::MapRoutine() {
    co_yield ShowSplash(SplashScreenType::BLACK, false);
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, true);
}
