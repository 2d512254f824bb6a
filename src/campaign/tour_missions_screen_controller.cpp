/** @file tour_missions_screen_controller.cpp The missions list of a chapter, built behind the menu scene's set-up. */
#include "campaign/tour_missions_screen_controller.h"

#include <vector>

#include "campaign/tour_menu_scene.h"
#include "campaign/tour_mission_item.h"
#include "campaign/tour_race_start_button_controller.h"
#include "config/configurations.h"
#include "core/console.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

// Lists one chapter's missions as rows made from a template, or hands over to the restart button
// when the profile asks for a retry. Initialize and each later OnEnable stop the running routines
// and start Build anew, so two builds never fill the list together. Build waits for the menu
// scene, replaces the rows and hides the splash last. The rows work out their own status as they
// are initialised.
void TourMissionsScreenController::Awake() {
    if (restartComponent) return;
    if (auto* own = gameObject().GetComponentInChildren<TourRaceStartButtonController>())
        restartComponent = own->GetHandle<TourRaceStartButtonController>();
}

void TourMissionsScreenController::Initialize(const std::any& data) {
    if (const auto* chapter = std::any_cast<TourChapterConfig>(&data)) chapterConfig = *chapter;
    else Console::Warning("[TourMissionsScreenController] opened without a chapter: no missions to list");
    StopAllRoutines();
    StartRoutine(Build());
    ScreenController::Initialize({});
}

void TourMissionsScreenController::OnEnable() {
    // The build hides the splash itself: the base would hide it before the scene is ready.
    if (!isInited) return;
    StopAllRoutines();
    StartRoutine(Build());
}

engine::Routine TourMissionsScreenController::Build() {
    if (const auto& user = GlobalData::UserProfile; user && user->RetryCurrentRace) {
        // The flag is cleared before the restart, so the next build lists the missions instead of
        // repeating the race.
        user->RetryCurrentRace = false;
        if (auto* restart = restartComponent.Get()) restart->OnRestart();
        // The list is not built on this path; the restart routine shows its own splash and opens
        // the race.
        co_return;
    }
    co_yield TourMenuScene::Prepare();
    if (auto* text = title.Get()) text->text = chapterConfig ? LocalizationManager::Get(chapterConfig->title) : std::string();
    if (engine::GameObject* list = parent.Get()) {
        auto& engine = engine::Engine::Current();
        // The children are copied first because DestroyImmediate removes them from the list while
        // the loop is running. It also means the old rows are gone before new ones are added.
        const std::vector<engine::GameObject*> old = list->children();
        for (engine::GameObject* child : old) engine.DestroyImmediate(*child);
        if (const auto& config = GlobalData::Configurations; config && chapterConfig)
            for (const auto& mission : config->Tour) {
                // Rows keep the order of the Tour records; nothing sorts them by mission number.
                if (mission.chapter != chapterConfig->chapter) continue;
                engine::GameObject* item = engine::ui::InstantiateTemplate(itemTemplate, list);
                if (auto* view = item ? item->GetComponent<TourMissionItem>() : nullptr) view->Initialize(mission);
            }
    }
    co_yield TourMenuScene::HideSplash();
}

void TourMissionsScreenController::OnClickReturn() {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::TourChaptersScreen, {}, false);
}

void TourMissionsScreenController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // An active dialog among the screen's direct children keeps Escape from leaving the screen.
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    OnClickReturn();
}
