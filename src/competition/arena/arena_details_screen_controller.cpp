/** @file arena_details_screen_controller.cpp The arena details' menu scene set-up and its ways on and back. */
#include "competition/arena/arena_details_screen_controller.h"

#include "campaign/tour_car_list_screen_controller.h"
#include "campaign/tour_menu_scene.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

void ArenaDetailsScreenController::Initialize(const std::any&) {
    StopAllRoutines();
    StartRoutine(SetUp());
    ScreenController::Initialize({});
}

void ArenaDetailsScreenController::OnEnable() {
    // The set-up hides the splash itself: the base would hide it before the scene is ready.
    if (!isInited) return;
    StopAllRoutines();
    StartRoutine(SetUp());
}

void ArenaDetailsScreenController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // A dialog over the screen takes the back key itself.
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    OnClickReturn();
}

engine::Routine ArenaDetailsScreenController::SetUp() {
    co_yield TourMenuScene::Prepare();
    co_yield TourMenuScene::HideSplash();
}

void ArenaDetailsScreenController::OnClickCarList() {
    if (!UiController::IsInstantiated()) return;
    if (auto* list = UiController::Instance()->ShowScreen<TourCarListScreenController>(ScreenType::TourCarListScreen, {}, true))
        list->InitializeArena();
}

void ArenaDetailsScreenController::OnClickReturn() { Close(); }
