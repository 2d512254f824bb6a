/** @file free_ride_car.cpp The free-ride car's body and control. */
#include "car/drive/free_ride_car.h"

#include "car/drive/free_ride_car_control.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

// Extends the base car through its compile hook, which adds the rigid body, the collision box and
// then the control that drives them. `control_` stays null until that hook has run.
FreeRideCar::FreeRideCar(const DataModel::CarData& data, const CarVisualSettings& settings)
    : Car(data, settings) {}

void FreeRideCar::OnCompiled() {
    auto& object = *gameObject();
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.interpolate = true;
    // Hands the object's present pose to the body, so a placement made before this point carries
    // over.
    body.SetPose(object.transform().localPosition, object.transform().localRotation);
    auto& box = object.AddComponent<engine::BoxCollider>();
    // Half the box's height of 1.4, which puts its underside level with the object's origin.
    box.center = {0, 0.7f, 0};
    box.size = {1.8f, 1.4f, 4.2f};
    control_ = &object.AddComponent<FreeRideCarControl>();
    control_->SetParams(CarParams(*carData));
}
