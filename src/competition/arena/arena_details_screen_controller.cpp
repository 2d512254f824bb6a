/** @file arena_details_screen_controller.cpp The arena details' menu scene set-up and its ways on and back. */
#include "competition/arena/arena_details_screen_controller.h"

#include "audio/audio_controller.h"
#include "cameras/menu_camera.h"
#include "campaign/tour_car_list_screen_controller.h"
#include "car/look/garage_car.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "core/console.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_utils.h"
#include "state/global_data.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

constexpr const char* kMenuScene = "Menu";

}  // namespace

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
    if (UiController::IsSceneLoaded(kMenuScene)) {
        if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive())
            co_yield splash->Hide();
        co_return;
    }
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && !splash->IsActive())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    Console::Log("[MapScreen] Load scene");
    co_yield UiController::LoadScene(kMenuScene, true);
    co_yield NetworkUtils::UpdateTime();
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::MAP);
    if (MenuCamera::IsInstantiated()) MenuCamera::Instance()->ApplySettings(false);
    const auto& user = GlobalData::UserProfile;
    if (auto active = user ? UserProfileExtensions::GetActiveCar(*user) : nullptr;
        active && MapMenuCarPlaceController::IsInstantiated()) {
        auto* place = MapMenuCarPlaceController::Instance();
        place->SpawnCar(*active);
        place->PlayPath();
        if (auto car = place->CurrentCar(); car && MenuCamera::IsInstantiated())
            MenuCamera::Instance()->SetTarget(car->gameObject());
    }
    if (AudioController::IsInstantiated()) {
        auto* audio = AudioController::Instance();
        audio->CleanSounds();
        audio->SwitchToMusicState(MusicState::Menu, false);
        audio->StartPlayAsync(true, "UI/4090", false, 1);
    }
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive())
        co_yield splash->Hide();
}

void ArenaDetailsScreenController::OnClickCarList() {
    if (!UiController::IsInstantiated()) return;
    if (auto* list = UiController::Instance()->ShowScreen<TourCarListScreenController>(ScreenType::TourCarListScreen, {}, true))
        list->InitializeArena();
}

void ArenaDetailsScreenController::OnClickReturn() { Close(); }
