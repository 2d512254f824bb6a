/** @file styling_screen_opener.cpp The car placed for styling and the styling screen opened. */
#include "garage/screens/styling_screen_opener.h"

#include "car/look/car_events.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/claim_place_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace StylingScreenOpener {

// Runs as a routine that waits for the splash, places the car, darkens its lights and then shows
// the screen. Each controller is checked before use, so an absent one skips its own step and the
// later steps still run.
engine::Routine Open(std::shared_ptr<DataModel::CarData> car) {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (!car) co_return;
    if (CarPlaceController::IsInstantiated()) {
        auto* place = CarPlaceController::Instance();
        place->CreateCarSynchronously(car);
        if (ClaimPlaceController::IsInstantiated()) ClaimPlaceController::Instance()->CleanCar();
        if (place->car) {
            BrakeLightEvent brake(false);
            place->car->Dispatch(brake);
            FrontLightEvent front(false);
            place->car->Dispatch(front);
        }
    }
    // The any holds a shared_ptr to CarData, so the receiver has to cast to exactly that type.
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Style, std::any(car), true);
}

}  // namespace StylingScreenOpener
