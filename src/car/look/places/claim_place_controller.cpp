/** @file claim_place_controller.cpp The claim stage. */
#include "car/look/places/claim_place_controller.h"

#include "car/look/places/car_place_controller.h"
#include "car/look/places/car_place_show_only_controller.h"
#include "car/look/places/car_place_utils.h"
#include "engine/rotation.h"
#include "engine/time.h"

namespace {

// Drives the claimed car along a curve within kDriveSeconds. Initialize clears this place and two
// others before it builds the car; Animation then poses the car between yields until the time is
// up or the car is gone. CleanCar stops the routines before it removes the car, so an earlier
// drive can't move the next one.
void Pose(Car& car, const engine::BezierSpline& curve, float t) {
    if (auto* transform = car.transform()) {
        transform->localPosition = curve.GetPoint(t);
        transform->localRotation = engine::Rotation::LookRotation(curve.GetTangent(t));
    }
}

}  // namespace

void ClaimPlaceController::Initialize(const DataModel::CarData& data) {
    CleanCar();
    // Asking IsInstantiated first means Instance() is called only for a place that exists.
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->Clear();
    if (CarPlaceShowOnlyController::IsInstantiated()) CarPlaceShowOnlyController::Instance()->Clear();
    car = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, CarPlaceUtils::ShowSettings(0, 1024)), gameObject());
    if (auto* transform = car->transform()) {
        transform->localPosition = curve.GetPoint(0);
        // The first heading is the straight line from start to end, not the tangent that Pose
        // uses: with the default curve, (0, 0, 0) - (0, 0, -6) = (0, 0, 6).
        transform->localRotation = engine::Rotation::LookRotation(curve.GetPoint(1) - curve.GetPoint(0));
    }
}

engine::Routine ClaimPlaceController::Animation() {
    float elapsed = 0;
    // The car is tested again after each yield, because it may be removed while the routine is
    // suspended.
    while (car && elapsed < kDriveSeconds) {
        Pose(*car, curve, elapsed / kDriveSeconds);
        co_yield nullptr;
        elapsed += engine::Engine::Current().time().deltaTime;
    }
    // The loop ends without posing at the full time, so this last pose puts the car exactly on the
    // end point.
    if (car) Pose(*car, curve, 1);
}

void ClaimPlaceController::CleanCar() {
    StopAllRoutines();
    CarPlaceUtils::Remove(car);
    for (engine::GameObject* child : gameObject().children()) engine::Engine::Current().Destroy(*child);
}
