/** @file garage_edit_camera.cpp The style editor camera's switch routine and place. */
#include "cameras/orbit/garage_edit_camera.h"

#include "car/look/places/car_place_controller.h"

namespace {

// Run on the camera or in a caller's routine, the camera may be gone by the first step.
engine::Routine Switch(engine::Handle<GarageEditCamera> camera, engine::Vector3 newTarget,
                       std::optional<std::string> settingsName, bool keepYAngle, bool instant) {
    if (GarageEditCamera* c = camera.Get()) c->rig.RotateToTypeId(newTarget, settingsName, keepYAngle, instant);
    co_return;
}

}  // namespace

engine::Routine GarageEditCamera::RotateToTypeId(const engine::Vector3& newTarget,
                                                 std::optional<std::string> settingsName, bool keepYAngle,
                                                 bool instant) {
    return Switch(GetHandle<GarageEditCamera>(), newTarget, std::move(settingsName), keepYAngle, instant);
}

void GarageEditCamera::RotateToTypeId(const std::optional<std::string>& settingsName, bool keepYAngle, bool instant) {
    StopAllRoutines();
    if (gameObject().activeInHierarchy()) StartRoutine(RotateToTypeId({}, settingsName, keepYAngle, instant));
}

engine::Vector3 GarageEditCamera::EnableTarget() const { return PlacePosition<CarPlaceController>(); }
