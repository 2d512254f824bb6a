/** @file tour_chapters_screen_controller.cpp The chapters list, built behind the menu scene's set-up. */
#include "campaign/tour_chapters_screen_controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/tour_chapter_item.h"
#include "campaign/tour_menu_scene.h"
#include "config/configurations.h"
#include "core/console.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

void TourChaptersScreenController::Initialize(const std::any&) {
    StopAllRoutines();
    StartRoutine(Build());
    ScreenController::Initialize({});
}

void TourChaptersScreenController::OnEnable() {
    // The build hides the splash itself: the base would hide it before the scene is ready.
    if (!isInited) return;
    StopAllRoutines();
    StartRoutine(Build());
}

engine::Routine TourChaptersScreenController::Build() {
    co_yield TourMenuScene::Prepare();
    if (engine::GameObject* list = parent.Get()) {
        auto& engine = engine::Engine::Current();
        const std::vector<engine::GameObject*> old = list->children();
        for (engine::GameObject* child : old) engine.DestroyImmediate(*child);
        if (const auto& config = GlobalData::Configurations) {
            for (const auto& chapter : config->TourChapters) {
                engine::GameObject* item = engine::ui::InstantiateTemplate(itemTemplate, list);
                if (auto* view = item ? item->GetComponent<TourChapterItem>() : nullptr) view->Initialize(chapter);
            }
            for (const auto& mission : config->Tour)
                if (std::none_of(config->TourChapters.begin(), config->TourChapters.end(),
                                 [&](const TourChapterConfig& row) { return row.chapter == mission.chapter; }))
                    Console::Warning("[TourChaptersScreenController] mission " + std::to_string(mission.chapter) + "-" +
                                     std::to_string(mission.number) + " has no chapter row: it is not listed");
        }
    }
    co_yield TourMenuScene::HideSplash();
}

void TourChaptersScreenController::OnClickReturn() {
    // A tour race closes the hub, so after one the chapters may be the only screen: closing them
    // then would leave the player none, and the hub takes their place.
    UiController* ui = UiController::InstanceIfAny();
    if (ui) {
        const std::vector<ScreenController*> screens = ui->Screens();
        if (screens.size() == 1 && screens.front() == this) {
            StopAllRoutines();
            ui->ShowScreen(ScreenType::Map, {}, false);
            return;
        }
    }
    Close();
}

void TourChaptersScreenController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    OnClickReturn();
}
