/** @file style_sub_screen_controller.cpp The styling screens' camera turn, return and home. */
#include "styling/style_sub_screen_controller.h"

#include "cameras/orbit/garage_edit_camera.h"
#include "car/look/places/car_place_controller.h"
#include "core/cache_manager.h"
#include "core/event_manager.h"
#include "garage/rules/car_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

// Turns the garage camera when a styling screen is enabled and handles its two ways out.
// ReturnHandler clears the car's render and closes without saving, while OnHome runs the Home
// routine, which yields to the black splash, commits the look and shows the map. Both exits work
// on currentCarData, which the derived screens fill.
void StyleSubScreenController::RotateCamera(const std::string& setting) {
    if (GarageEditCamera::IsInstantiated()) GarageEditCamera::Instance()->RotateToTypeId(setting, false, false);
}

void StyleSubScreenController::OnEnable() {
    if (TurnsCameraOnEnable()) RotateCamera(cameraName);
    ScreenController::OnEnable();
}

void StyleSubScreenController::ReturnHandler() {
    CarUtils::ClearCarRender(currentCarData.get());
    Close();
}

void StyleSubScreenController::OnHome() { StartRoutine(Home()); }

engine::Routine StyleSubScreenController::Home() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    // The picture is baked from the profile's entry with the same model, not from currentCarData
    // itself. The first match wins, and record stays null when nothing matches.
    std::shared_ptr<DataModel::CarData> record;
    if (GlobalData::UserProfile && currentCarData)
        for (const auto& car : GlobalData::UserProfile->Cars)
            if (car && car->Model == currentCarData->Model) {
                record = car;
                break;
            }
    if (CachesVinylsOnHome()) {
        if (CarPlaceController::IsInstantiated())
            if (auto& car = CarPlaceController::Instance()->car) car->CacheVinylTextures();
    } else {
        CarUtils::ClearCarRender(currentCarData.get());
    }
    CarUtils::BakeCarRender(record.get(), 256);
    // The cache is emptied after the bake and before SAVE_GAME is dispatched.
    CacheManager::Clear();
    EventManager::DispatchEvent("SAVE_GAME");
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Map, {}, false);
}
