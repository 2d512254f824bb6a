/** @file path_to_glory_controller.cpp The league track dialog's steps, cursor and controls. */
#include "campaign/path_to_glory_controller.h"

#include <vector>

#include "campaign/path_to_glory_item.h"
#include "campaign/path_to_glory_rules.h"
#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_utils.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace PathToGloryShared {

// Runs the league track dialog and holds helpers for tracks of steps. Start leads through OnShow
// to ShowItems, which clears the track, adds an item per configured step and, after a yield,
// places the cursor. Later changes of the league points renew the points text and the cursor, not
// the steps. The PathToGloryShared getters answer with an empty table or 0 while no configuration
// or profile is loaded. HomeFromElsewhere waits for the black splash before it changes the screen
// and closes the dialogs.
engine::Routine HomeFromElsewhere() {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::BLACK);
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

// Shifts the content by the middle of the chosen step and hangs the cursor on that step. A step at
// x 400 with width 200 puts the content at -500, and a fill of 0.25 puts the cursor at 50 within
// the step. An index outside the children returns false and moves nothing.
bool PlaceCursor(engine::GameObject& content, engine::GameObject& cursor, int index, float fill) {
    if (index < 0 || index >= static_cast<int>(content.children().size())) return false;
    engine::GameObject* step = content.children()[static_cast<size_t>(index)];
    auto* stepRect = step->GetComponent<engine::ui::RectTransform>();
    const float width = stepRect ? stepRect->size().x : 0;
    const float x = stepRect ? stepRect->anchoredPosition().x : 0;
    if (auto* rect = content.GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({-(x + width / 2), rect->anchoredPosition().y});
    // The parent changes before the position is set, because an anchored position counts from the
    // parent.
    cursor.SetParent(step);
    if (auto* rect = cursor.GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({fill * width, 0});
    return true;
}

void ClearSteps(engine::GameObject& content, engine::GameObject* cursor, engine::GameObject& cursorHome) {
    // The cursor may hang on a step and would be destroyed with it, so it moves to its home first.
    if (cursor) cursor->SetParent(&cursorHome);
    // A copy, so that the loop doesn't walk a list that destroying its members could change.
    const std::vector<engine::GameObject*> children = content.children();
    for (engine::GameObject* child : children) {
        child->SetActive(false);
        engine::Engine::Current().Destroy(*child);
    }
}

const std::vector<PathToGloryConfig>& LeagueSteps() {
    // The static empty list gives the reference something lasting to point to when there is no
    // configuration.
    static const std::vector<PathToGloryConfig> none;
    const auto& config = GlobalData::Configurations;
    return config ? config->PathToGlory : none;
}

int LeaguePoints() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS) : 0;
}

const std::vector<PlayerLevelConfig>& Levels() {
    static const std::vector<PlayerLevelConfig> none;
    const auto& config = GlobalData::Configurations;
    return config ? config->Levels : none;
}

// A missing profile counts as 0 experience, the same as a profile with none.
int Experience() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, "xp") : 0;
}

}  // namespace PathToGloryShared

namespace {

const std::string kPoints(DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS);


}  // namespace

void PathToGloryController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &PathToGloryController::OnCloseAllDialogs));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(this, &PathToGloryController::OnResourcesChanged));
}

// Each handler is bound anew from the same object and method as in OnEnable. The two lists have to
// stay in step: a listener added there and not removed here would go on calling a disabled dialog.
void PathToGloryController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &PathToGloryController::OnCloseAllDialogs));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &PathToGloryController::OnResourcesChanged));
}

void PathToGloryController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void PathToGloryController::OnResourcesChanged(Events::Event& e) {
    // The event reports any resource, so changes of others, xp for example, leave the text and the
    // cursor alone.
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == kPoints) {
        if (auto* text = currentPoints.Get()) text->text = std::to_string(PathToGloryShared::LeaguePoints());
        InvalidateCursor();
    }
}

void PathToGloryController::ClearSteps() {
    // The dialog's own object is the cursor's home while the track is empty.
    if (auto* content = pathToGlory.Get()) PathToGloryShared::ClearSteps(*content, currentPointsGO.Get(), gameObject());
}

void PathToGloryController::Start() {
    ClearSteps();
    // The template has no show animation: the track is built at once.
    OnShow();
}

void PathToGloryController::OnShow() { StartRoutine(ShowItems()); }

engine::Routine PathToGloryController::ShowItems() {
    // InvalidateCursor uses a step's index as its child index in the content, so leftovers from an
    // earlier build would shift the cursor.
    ClearSteps();
    if (auto* text = currentPoints.Get()) text->text = std::to_string(PathToGloryShared::LeaguePoints());
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    if (auto* text = leagueName.Get()) text->text = league ? LocalizationManager::Get(league->name) : std::string();
    const std::vector<PathToGloryConfig> steps = PathToGloryShared::LeagueSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        auto* item = ResourcesManager::InstantiateTemplate<PathToGloryItem>(pathToGlory.Get(), itemTemplate);
        if (!item) continue;
        item->gameObject().SetName("Step" + std::to_string(i + 1));
        // The index alone sets x, so step 3 (i = 2) starts at 2 * kItemWidth; y stays as the
        // template has it.
        if (auto* rect = item->gameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({kItemWidth * static_cast<float>(i), rect->anchoredPosition().y});
        item->Initialize(static_cast<int>(i), steps[i], league);
    }
    co_yield nullptr;
    InvalidateCursor();
}

void PathToGloryController::InvalidateCursor() {
    engine::GameObject* content = pathToGlory.Get();
    engine::GameObject* cursor = currentPointsGO.Get();
    if (!content || !cursor) return;
    const int target = PathToGloryRules::TargetIndex(PathToGloryShared::LeagueSteps(), PathToGloryShared::LeaguePoints());
    // Tested before the child is read below; PlaceCursor's own test would come too late for that
    // access.
    if (target < 0 || target >= static_cast<int>(content->children().size())) return;
    const auto* item = content->children()[static_cast<size_t>(target)]->GetComponent<PathToGloryItem>();
    const auto* bar = item ? item->progress.Get() : nullptr;
    // The cursor stands at the end of the filled part of the step's bar, or at fill 0 when the
    // step has no bar.
    PathToGloryShared::PlaceCursor(*content, *cursor, target, bar ? bar->fillAmount() : 0);
}

void PathToGloryController::OnClickToClose() { OnClose(); }

void PathToGloryController::OnClose() { Close(true); }

void PathToGloryController::BuyPoints() {
    const int need = PathToGloryRules::Missing(PathToGloryShared::LeagueSteps(), PathToGloryShared::LeaguePoints());
    // Nothing opens when no points are missing; otherwise the alert asks for exactly the missing
    // number.
    if (need >= 1) DialogUtils::ShowAlertDialogByCurrency(kPoints, need);
}

void PathToGloryController::OnHome() {
    auto* ui = UiController::InstanceIfAny();
    // Without a UiController `top` is null, and control goes on to HomeFromElsewhere, which tests
    // for the controller again.
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    if (top && top->Type == ScreenType::Map) {
        // Closes with true before the event goes out; the other way round, OnCloseAllDialogs would
        // close this dialog with false first.
        OnClickToClose();
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    // On the shared runner: the map's screen change removes this dialog.
    RoutineUtils::Start(PathToGloryShared::HomeFromElsewhere());
}
