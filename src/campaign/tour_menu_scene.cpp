/** @file tour_menu_scene.cpp Loading and setting up the menu scene for the tour's list screens. */
#include "campaign/tour_menu_scene.h"

#include "audio/audio_controller.h"
#include "cameras/menu_camera.h"
#include "car/look/garage_car.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "core/console.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_utils.h"
#include "state/global_data.h"
#include "tutorial/map_scene_manager.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace TourMenuScene {

namespace {
// Gets the menu scene ready for a list screen, which yields on Prepare, builds its list and then
// yields on HideSplash. Prepare raises the splash, loads the scene, waits for the time update and
// only then sets up the managers, skipping those not instantiated. If the scene is already loaded,
// Prepare ends at once and leaves the splash as it is.
constexpr const char* kMenuScene = "Menu";
}

engine::Routine Prepare() {
    if (UiController::IsSceneLoaded(kMenuScene)) co_return;
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && !splash->IsActive())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    Console::Log("[MapScreen] Load scene");
    // Waited out before the steps below, which test whether the managers are instantiated and
    // would otherwise skip their set-up.
    co_yield UiController::LoadScene(kMenuScene, true);
    co_yield NetworkUtils::UpdateTime();
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::MAP);
    if (MenuCamera::IsInstantiated()) MenuCamera::Instance()->ApplySettings(false);
    const auto& user = GlobalData::UserProfile;
    // Without a user there is no active car, and the place and the camera's target are left alone.
    if (auto active = user ? UserProfileExtensions::GetActiveCar(*user) : nullptr;
        active && MapMenuCarPlaceController::IsInstantiated()) {
        auto* place = MapMenuCarPlaceController::Instance();
        place->SpawnCar(*active);
        place->PlayPath();
        // Asked for after SpawnCar and checked, because there may be no current car to aim the
        // camera at.
        if (auto car = place->CurrentCar(); car && MenuCamera::IsInstantiated())
            MenuCamera::Instance()->SetTarget(car->gameObject());
    }
    if (AudioController::IsInstantiated()) {
        auto* audio = AudioController::Instance();
        audio->CleanSounds();
        audio->SwitchToMusicState(MusicState::Menu, false);
        audio->StartPlayAsync(true, "UI/4090", false, 1);
    }
}

// Ends at once when no splash is active; otherwise the caller resumes after Hide has finished.
engine::Routine HideSplash() {
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive()) co_yield splash->Hide();
}

}  // namespace TourMenuScene
