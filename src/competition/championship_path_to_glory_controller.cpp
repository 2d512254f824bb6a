/** @file championship_path_to_glory_controller.cpp The points track dialog's items, cursor and controls. */
#include "competition/championship_path_to_glory_controller.h"

#include <vector>

#include "competition/championship_path_to_glory_item.h"
#include "competition/championship_path_to_glory_rules.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "state/global_data.h"
#include "ui/dialog_utils.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace Rules = ChampionshipPathToGloryRules;

namespace {

// Runs the points track dialog: it lays out one item per configured step, scrolls to the target
// step and moves the cursor there. `Start` clears the content and calls `OnShow`, whose routine
// builds the items and then places the cursor. A change of "tournament_points" only rewrites the
// number and moves the cursor, without rebuilding. Steps and points are read anew from global
// state, and this helper returns a lasting empty list when there is no configuration, so its
// reference stays valid.
const std::vector<PathToGloryConfig>& Steps() {
    static const std::vector<PathToGloryConfig> none;
    const auto& config = GlobalData::Configurations;
    return config ? config->ChampionshipPathToGlory : none;
}

}  // namespace

void ChampionshipPathToGloryController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &ChampionshipPathToGloryController::OnCloseAllDialogs));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ChampionshipPathToGloryController::OnResourcesChanged));
}

void ChampionshipPathToGloryController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &ChampionshipPathToGloryController::OnCloseAllDialogs));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ChampionshipPathToGloryController::OnResourcesChanged));
}

void ChampionshipPathToGloryController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void ChampionshipPathToGloryController::OnResourcesChanged(Events::Event& e) {
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == "tournament_points") {
        if (auto* text = currentPoints.Get()) text->text = std::to_string(Rules::Points());
        PlaceCursor();
    }
}

void ChampionshipPathToGloryController::Start() {
    if (engine::GameObject* content = pathToGlory.Get()) {
        // Works on a copy, because destroying children may change the content's own list during
        // the loop. The cursor object is spared, as `PlaceCursor` needs it later.
        const std::vector<engine::GameObject*> children = content->children();
        for (engine::GameObject* child : children)
            if (child != currentPointsGO.Get()) engine::Engine::Current().Destroy(*child);
    }
    // No show animation in this template: the items are built at once.
    OnShow();
}

// Only appends items; emptying the content is left to `Start`, which must come first.
void ChampionshipPathToGloryController::OnShow() { StartRoutine(BuildItems()); }

engine::Routine ChampionshipPathToGloryController::BuildItems() {
    if (auto* text = currentPoints.Get()) text->text = std::to_string(Rules::Points());
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    const std::vector<PathToGloryConfig> steps = Steps();
    for (size_t i = 0; i < steps.size(); ++i) {
        engine::GameObject* object = ResourcesManager::InstantiateTemplate(pathToGlory.Get(), itemTemplate);
        if (!object) continue;
        object->SetName("Step" + std::to_string(i + 1));
        // Steps are laid out side by side by index: with a width of 200 the third step (index 2)
        // sits at x = 400. The template's y is kept.
        if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({kItemWidth * static_cast<float>(i), rect->anchoredPosition().y});
        if (auto* item = object->GetComponent<PathToGloryItem>()) item->Initialize(static_cast<int>(i), steps[i], league);
    }
    // Gives the new items a pass of the engine before `PlaceCursor` reads their sizes and
    // positions.
    co_yield nullptr;
    PlaceCursor();
}

void ChampionshipPathToGloryController::PlaceCursor() {
    engine::GameObject* content = pathToGlory.Get();
    engine::GameObject* cursor = currentPointsGO.Get();
    if (!content || !cursor) return;
    const int target = Rules::TargetIndex(Steps(), Rules::Points());
    // Gathers only the direct children that are step items, so the cursor or other content does
    // not shift the index.
    std::vector<engine::GameObject*> items;
    for (engine::GameObject* child : content->children())
        if (child->GetComponent<PathToGloryItem>()) items.push_back(child);
    // Covers a missing target as well as a call that comes before the items exist, for instance
    // from a resource change; the cursor then stays where it is.
    if (target < 0 || target >= static_cast<int>(items.size())) return;
    engine::GameObject* item = items[static_cast<size_t>(target)];
    auto* itemRect = item->GetComponent<engine::ui::RectTransform>();
    const float width = itemRect ? itemRect->size().x : 0;
    const float x = itemRect ? itemRect->anchoredPosition().x : 0;
    // Shifts the content left so that the target item's middle comes to the content's origin. For
    // width 200 and x = 400 the content moves to -100 - 400 = -500.
    if (auto* rect = content->GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({-(width * 0.5f) - x, rect->anchoredPosition().y});
    // Reparented before it is positioned, because the position is relative to the item. A fill of
    // 0.25 on a 200 wide item puts the cursor at x = 50.
    cursor->SetParent(item);
    const float fill = Rules::Fill(Steps(), target, Rules::Points());
    if (auto* rect = cursor->GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({fill * width, rect->anchoredPosition().y});
}

void ChampionshipPathToGloryController::OnClickToClose() { OnClose(); }

void ChampionshipPathToGloryController::OnClose() { Close(true); }

// When the map is already the current screen, closing the dialogs is enough; otherwise, or with no
// current screen, the map has to be shown first.
void ChampionshipPathToGloryController::OnHome() {
    UiController* ui = UiController::Instance();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    if (top && top->Type == ScreenType::Map) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        OnClickToClose();
        return;
    }
    // Runs on the shared runner: the map's screen change removes this dialog.
    RoutineUtils::Start(Home());
}

// Uses no member of the dialog, and must stay that way, since it may go on after the dialog is
// gone. Where a splash screen exists, it is awaited first so that it covers the change of screen.
engine::Routine ChampionshipPathToGloryController::Home() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (UiController* ui = UiController::Instance()) ui->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

// Offers just the points still needed for the target step: with 30 points and a step at 50 it asks
// for 20. Nothing opens when there is no target or nothing is lacking.
void ChampionshipPathToGloryController::BuyPoints() {
    const auto& steps = Steps();
    const int points = Rules::Points();
    const int target = Rules::TargetIndex(steps, points);
    if (target < 0) return;
    const int missing = steps[static_cast<size_t>(target)].points - points;
    if (missing >= 1) DialogUtils::ShowAlertDialogByCurrency("tournament_points", missing);
}
