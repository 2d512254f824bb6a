/** @file ranks_info_dialog_controller.cpp Building the rank items, placing the points marker, and the ways out. */
#include "garage/panels/ranks_info_dialog_controller.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/scene_object_extensions.h"
#include "economy/resource_container.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "garage/rules/car_utils.h"
#include "profile/series_utils_records.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Builds the rank items of one car, scrolls to the rank it is working towards and closes the
// dialog by several routes. Initialize stores the car and makes sure it has a reward record;
// ShowItems then creates one view model and one view per listed rank, either at once or when
// OnShow is called. The items list outlives that routine, because the tutorial event claims
// through its first entry. Buttons that close everything only dispatch CLOSE_ALL_DIALOGS, and this
// dialog reacts to it through its own listener like any other.
const DataModel::SeriesCarRewardData* RecordOf(const std::string& model) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return nullptr;
    for (const auto& record : user->UserProfileData->SeriesCarRewards)
        if (record.CarModel && *record.CarModel == model) return &record;
    return nullptr;
}

}  // namespace

std::vector<CarRacingRewardsConfig> RanksInfoDialogController::Ranks() {
    const auto& config = GlobalData::Configurations;
    if (!config) return {};
    // Works on a copy, so sorting leaves the shared configuration in its own order.
    std::vector<CarRacingRewardsConfig> rows = config->CarRacingRewards;
    const auto byThreshold = [](const auto& a, const auto& b) { return a.racingPointsMin < b.racingPointsMin; };
    if (!std::is_sorted(rows.begin(), rows.end(), byThreshold)) {
        Console::Warning("[RanksInfoDialog] CarRacingRewards is out of order: its rows are read by their thresholds");
        // Stable, so rows with equal thresholds keep their order from the table.
        std::stable_sort(rows.begin(), rows.end(), byThreshold);
    }
    return rows;
}

void RanksInfoDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>()) context = holder->GetViewModelAs<RanksInfoDialogContext>();
}

// Listeners are held only while the component is enabled. OnDisable has to name the same events
// and methods, or a binding would stay registered.
void RanksInfoDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &RanksInfoDialogController::OnCloseAllDialogs));
    EventManager::AddEventListener("TUTORIAL_PATH_TO_GLORY_CAR_GET_PRIZE",
                                   Events::EventHandler::Bind(this, &RanksInfoDialogController::OnTutorialPrize));
}

void RanksInfoDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &RanksInfoDialogController::OnCloseAllDialogs));
    EventManager::RemoveEventListener("TUTORIAL_PATH_TO_GLORY_CAR_GET_PRIZE",
                                      Events::EventHandler::Bind(this, &RanksInfoDialogController::OnTutorialPrize));
}

engine::GameObject* RanksInfoDialogController::Content() const {
    const engine::ui::ScrollRect* scroll = scroller.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

void RanksInfoDialogController::Initialize(std::shared_ptr<DataModel::CarData> car) {
    if (!car) return;
    // Items of the car shown before are removed first, otherwise the new ones would be appended to
    // them.
    SceneObjectExtensions::DestroyChildren(Content());
    carData = std::move(car);
    // An owned car without its reward record gets one with nothing claimed.
    if (!RecordOf(carData->Model.value_or(""))) SeriesUtils::ValidateCarPrizes();
    if (context) context->CarImage = CarUtils::GetCarRender(carData.get());
    // With an animator nothing is built here: the items wait until OnShow is called.
    if (auto* clip = animator.Get()) {
        clip->Play("ShowWithMethod");
    } else {
        StopAllRoutines();
        StartRoutine(ShowItems());
    }
}

void RanksInfoDialogController::OnShow() {
    // Ends a build still under way, so two routines cannot both add items to the same content.
    StopAllRoutines();
    StartRoutine(ShowItems());
}

engine::Routine RanksInfoDialogController::ShowItems() {
    items.clear();
    if (!carData) co_return;
    const std::string model = carData->Model.value_or("");
    const auto& config = GlobalData::Configurations;
    CarConfig carConfig;
    if (config)
        if (const auto it = config->Cars_dic.find(model); it != config->Cars_dic.end()) carConfig = *it->second;
    if (carConfig.tourPrizes.empty()) {
        // Remembers the last model warned about, so reopening the same car stays quiet, while
        // switching between two such cars warns each time.
        static std::string warned;
        if (warned != model) Console::Warning("[RanksInfoDialog] " + model + " has no tourPrizes: its ranks grant nothing");
        warned = model;
    }
    const std::vector<CarRacingRewardsConfig> rows = Ranks();
    const int experience = std::max(carData->FinishCount, 0);
    engine::GameObject* content = Content();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows with a threshold below 1 get no item, but the full table is still passed on, so the
        // first listed rank can measure its progress from the skipped row.
        if (rows[i].racingPointsMin < 1) continue;
        auto item = std::make_shared<RankItemContext>(rows, i, model, experience, carConfig);
        // Kept even when no view can be created, so claiming through the list does not depend on
        // the template.
        items.push_back(item);
        engine::GameObject* object = content ? engine::ui::InstantiateTemplate(itemTemplate, content) : nullptr;
        if (!object) continue;
        if (auto* holder = object->GetComponent<engine::ui::DataContext>()) holder->SetViewModel(item);
        if (auto* view = object->GetComponent<RanksInfoDialogItem>())
            if (auto* prize = view->prize.Get()) prize->UpdateWith(ConfigurationsUtils::ParseResource(item->Reward()));
    }
    // Pauses before the positions and sizes of the new objects are read below.
    co_yield nullptr;
    if (!content || rows.empty() || content->children().empty()) co_return;
    // Stays on the last row when the points exceed every threshold.
    std::size_t target = rows.size() - 1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].racingPointsMin >= experience) {
            target = i;
            break;
        }
    const std::vector<engine::GameObject*> children = content->children();
    // With thresholds 0, 100 and 300, 150 points choose the third row, rank 3, and so child 1.
    // Rank 1 would give -1 and is clamped to the first child; the upper clamp needs the check for
    // empty children above.
    const int at = std::clamp(rows[target].index - 2, 0, static_cast<int>(children.size()) - 1);
    engine::GameObject* targetItem = children[static_cast<std::size_t>(at)];
    auto* itemRect = targetItem->GetComponent<engine::ui::RectTransform>();
    if (auto* contentRect = content->GetComponent<engine::ui::RectTransform>(); contentRect && itemRect) {
        const float width = itemRect->sizeDelta().x;
        // Shifts the content left by the item's position plus half its width: width 200 at x 500
        // gives -600. The vertical position is kept.
        contentRect->SetAnchoredPosition({-(width * 0.5f) - itemRect->anchoredPosition().x, contentRect->anchoredPosition().y});
    }
    if (auto* marker = currentPointsGO.Get(); marker && itemRect) {
        marker->gameObject().SetParent(targetItem);
        const std::size_t index = static_cast<std::size_t>(at);
        const float progress = index < items.size() ? items[index]->Progress.Get() : 0.0f;
        // The marker is now a child of the item, so its x is measured there: progress 0.25 on a
        // width of 200 gives 50.
        marker->SetAnchoredPosition({progress * itemRect->sizeDelta().x, 50});
        marker->gameObject().SetActive(true);
    }
    if (auto* text = currentPoints.Get()) text->text = std::to_string(experience);
}

void RanksInfoDialogController::OnClickToClose() {
    // With an animator this only starts the clip; the dialog itself closes once OnClose is called.
    if (auto* clip = animator.Get()) {
        clip->Play("Hide");
        return;
    }
    Close(true);
}

void RanksInfoDialogController::OnClose() { Close(true); }
void RanksInfoDialogController::OnClickCloseAll() { EventManager::DispatchEvent("CLOSE_ALL_DIALOGS"); }

void RanksInfoDialogController::OnHome() {
    UiController* ui = UiController::InstanceIfAny();
    const ScreenController* current = ui ? ui->GetCurrentScreen() : nullptr;
    // Already on the map, so no screen change is needed and closing the dialogs is enough.
    if (current && current->Type == ScreenType::Map) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    StartRoutine(HomeRoutine());
}

engine::Routine RanksInfoDialogController::HomeRoutine() {
    // The routine waits for the black splash before switching, so the change of screen happens
    // behind it. Without a splash controller it switches directly.
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::Map, {}, false);
    // Dispatched last, because the event also closes this dialog, which runs the routine.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

void RanksInfoDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void RanksInfoDialogController::OnTutorialPrize(Events::Event&) {
    // The first item is the lowest listed rank. OnClaimNext makes its own checks, so an event that
    // comes before the rank is reached, or twice, grants nothing.
    if (!items.empty()) items.front()->OnClaimNext();
}
