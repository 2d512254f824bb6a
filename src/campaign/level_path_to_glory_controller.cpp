/** @file level_path_to_glory_controller.cpp The level track dialog's steps, cursor and controls. */
#include "campaign/level_path_to_glory_controller.h"

#include <vector>

#include "campaign/level_path_to_glory_item.h"
#include "campaign/path_to_glory_controller.h"
#include "campaign/path_to_glory_rules.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/ui/rect_transform.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_utils.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

// Builds a horizontal track of level steps and keeps a cursor on it at the player's experience. A
// coroutine clears the old steps, creates the new ones, suspends once, places the cursor and then
// hides an active splash screen. While the dialog is enabled, a change of "xp" rewrites the points
// text and moves the cursor without rebuilding the track. The cursor takes its position from the
// level data and the fill of that step's bar, so the steps must exist before it is placed.
void LevelPathToGloryController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &LevelPathToGloryController::OnCloseAllDialogs));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &LevelPathToGloryController::OnResourcesChanged));
}

void LevelPathToGloryController::OnDisable() {
    // Removal binds a new handler, so it must name the same object and method as the registration
    // in OnEnable.
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &LevelPathToGloryController::OnCloseAllDialogs));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &LevelPathToGloryController::OnResourcesChanged));
}

void LevelPathToGloryController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void LevelPathToGloryController::OnResourcesChanged(Events::Event& e) {
    // The event covers other resources too. The cast and the id test let only experience changes
    // through.
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == "xp") {
        if (auto* text = currentPoints.Get()) text->text = std::to_string(PathToGloryShared::Experience());
        InvalidateCursor();
    }
}

void LevelPathToGloryController::ClearSteps() {
    // The cursor object is passed along with the content, so the shared routine can tell it from
    // the steps.
    if (auto* content = pathToGlory.Get()) PathToGloryShared::ClearSteps(*content, currentPointsGO.Get(), gameObject());
}

void LevelPathToGloryController::Start() {
    ClearSteps();
    OnShow();
}

// The coroutine clears the track itself, so calling this again rebuilds the steps instead of
// appending a second set.
void LevelPathToGloryController::OnShow() { StartRoutine(ShowItems()); }

engine::Routine LevelPathToGloryController::ShowItems() {
    if (auto* text = currentPoints.Get()) text->text = std::to_string(PathToGloryShared::Experience());
    ClearSteps();
    const std::vector<PlayerLevelConfig> levels = PathToGloryShared::Levels();
    // Each step spans a level and its successor, so the last level gets no step of its own: 5
    // levels make 4 steps. Writing i + 1 also keeps an empty list from wrapping the unsigned size
    // below zero.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        auto* item = ResourcesManager::InstantiateTemplate<LevelPathToGloryItem>(pathToGlory.Get(), itemTemplate);
        // A template that yields no item skips its step, and the remaining levels are still built.
        if (!item) continue;
        item->gameObject().SetName("Level" + std::to_string(levels[i].index));
        // Steps are placed by index and keep the template's y: with a width of 200, the third step
        // sits at x = 400.
        if (auto* rect = item->gameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({kItemWidth * static_cast<float>(i), rect->anchoredPosition().y});
        // Initialize stores the level and its successor, which FillInfo then reads, so this order
        // must stay.
        item->Initialize(levels[i]);
        item->FillInfo();
    }
    // The routine suspends here, and the cursor is placed only after it resumes, with the whole
    // track created.
    co_yield nullptr;
    InvalidateCursor();
    // The splash is hidden last, so it covers the track until the steps and cursor are in place.
    // Without an active splash the routine simply ends.
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive()) co_yield splash->Hide();
}

void LevelPathToGloryController::InvalidateCursor() {
    engine::GameObject* content = pathToGlory.Get();
    engine::GameObject* cursor = currentPointsGO.Get();
    if (!content || !cursor) return;
    const int target = PathToGloryRules::LevelCursorIndex(PathToGloryShared::Levels(), PathToGloryShared::Experience());
    // The index is used directly as a child position, so a negative value or one beyond the
    // existing children leaves the cursor where it was.
    if (target < 0 || target >= static_cast<int>(content->children().size())) return;
    const auto* item = content->children()[static_cast<size_t>(target)]->GetComponent<LevelPathToGloryItem>();
    const auto* bar = item ? item->progress.Get() : nullptr;
    // A child without a step component or bar counts as fill 0.
    PathToGloryShared::PlaceCursor(*content, *cursor, target, bar ? bar->fillAmount() : 0);
}

void LevelPathToGloryController::OnClickToClose() { OnClose(); }

void LevelPathToGloryController::OnClose() { Close(true); }

void LevelPathToGloryController::BuyPoints() {
    const int need = PathToGloryRules::LevelMissing(PathToGloryShared::Levels(), PathToGloryShared::Experience());
    // With nothing missing, the button does nothing.
    if (need >= 1) DialogUtils::ShowAlertDialogByCurrency("xp", need);
}

void LevelPathToGloryController::OnHome() {
    auto* ui = UiController::InstanceIfAny();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    if (top && top->Type == ScreenType::Map) {
        // This dialog listens for the same event, so on the map it closes along with the others,
        // with false as its result.
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    RoutineUtils::Start(PathToGloryShared::HomeFromElsewhere());
}
