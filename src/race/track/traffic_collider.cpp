/** @file traffic_collider.cpp A traffic car knocked by a race car or taken off by a ramp. */
#include "race/track/traffic_collider.h"

#include "car/drive/car_collision.h"
#include "core/tags.h"
#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "race/track/i_traffic_collision.h"
#include "race/track/traffic_car_control.h"

// Turns a contact with one side volume into a crash or a silent removal of the whole traffic car.
// OnTriggerEnter marks the car as crashed and passes it the animator state for the side that was
// hit. Update in each side volume sees that mark and hides the volume until the car's Reset shows
// it again.
int TrafficCollider::CrashState(SideTypes side) {
    switch (side) {
        case SideTypes::Front: return 1;
        case SideTypes::Back: return 2;
        case SideTypes::Left: return 4;
        case SideTypes::Right: return 3;
    }
    return 0;
}

namespace {

// The crash animation may change a car's look; its own copy leaves the other cars alone.
void OwnMaterial(engine::MeshRenderer* renderer) {
    if (renderer && renderer->material()) renderer->SetMaterial(std::make_shared<engine::Material>(*renderer->material()));
}

}  // namespace

void TrafficCollider::Start() {
    bodyMeshRenderer = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
    shadowMeshRenderer = shadow ? shadow->GetComponent<engine::MeshRenderer>() : nullptr;
}

void TrafficCollider::OnTriggerEnter(engine::BoxCollider& other) {
    ITrafficCollision* car = gameObject().GetComponentInParent<ITrafficCollision>();
    // The first contact wins: a second side volume touched at the same moment finds the car
    // crashed and does nothing.
    if (!car || car->isCrashed()) return;
    if (other.gameObject().CompareTag(Tags::RAMP)) {
        car->setCrashed(true);
        car->Deactivate();
        return;
    }
    ICarCollision* hitter = other.gameObject().GetComponentInParent<ICarCollision>();
    if (!hitter) return;
    car->setCrashed(true);
    if (auto* control = dynamic_cast<TrafficCarControl*>(car))
        for (auto* gate : control->slalomTriggersList) gate->gameObject().SetActive(false);
    OwnMaterial(bodyMeshRenderer);
    OwnMaterial(shadowMeshRenderer);
    car->Crash(CrashState(carSideType), hitter->transform());
}

void TrafficCollider::Update() {
    const std::uint64_t hierarchy = engine::Engine::Current().hierarchyVersion();
    // While no car is found above, car_ stays null and the search repeats on each update.
    if (!car_ || !carAlive_.Get() || carFoundAt_ != hierarchy) {
        car_ = gameObject().GetComponentInParent<ITrafficCollision>();
        // The interface is not a component, so the cast supplies the component whose lifetime is
        // watched.
        carAlive_ = LiveComponent<ITrafficCollision>(car_, dynamic_cast<engine::Component*>(car_));
        carFoundAt_ = hierarchy;
    }
    if (car_ && car_->isCrashed()) gameObject().SetActive(false);
}
