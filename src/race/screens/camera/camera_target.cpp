/** @file camera_target.cpp Reads of the followed car. */
#include "race/screens/camera/camera_target.h"

#include <string>

#include "car/drive/car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/player_car_control.h"
#include "car/drive/start_drag_player_car_modifier.h"
#include "car/drive/start_standing_player_car_modifier.h"
#include "car/look/car.h"
#include "config/configurations_extensions_cars.h"
#include "engine/game_object.h"
#include "engine/world_pose.h"

namespace CameraTarget {
namespace {

// Answers the camera's questions about the followed car from its control, its modifiers, its
// object's components and its configuration. The functions keep no state, and where a source may
// be absent they return null, zero, an empty string or a default length.
const CameraTargetExtras* Extras(const CarControl& car) { return car.gameObject().GetComponent<CameraTargetExtras>(); }

// The brake start modifier's length (seconds) until the driving model carries it.
constexpr float kBrakeStartSeconds = 1.5f;

}  // namespace

float WheelAngle(const CarControl& car) { return car.wheelAngle; }

float WheelAngleMax(const CarControl& car) { return car.wheelAngleMax; }

float DriftingForcedAngle(const CarControl& car) { return car.driftingForcedAngle; }

// Keeps the sign and is not clamped: a forced angle of -10 with a maximum of 40 gives -0.25.
float DriftShare(const CarControl& car) {
    const float max = WheelAngleMax(car);
    return max != 0 ? DriftingForcedAngle(car) / max : 0;
}

// Null has two causes: no extras component, or one whose spline was never set.
const engine::BezierSpline* TrajectoryBezier(const CarControl& car) {
    const auto* extras = Extras(car);
    return extras ? extras->trajectoryBezier : nullptr;
}

// A player's own input wins; other cars, and a player without one, fall back to the component on
// the car's object.
CarInput* Input(const CarControl& car) {
    if (const auto* player = dynamic_cast<const PlayerCarControl*>(&car); player && player->input) return player->input;
    return car.gameObject().GetComponent<CarInput>();
}

// Null when the car's events receiver is not a Car, so callers must test it.
Car* CarOf(const CarControl& car) { return dynamic_cast<Car*>(car.carEvents); }

std::string Size(const CarControl& car) {
    const Car* owner = CarOf(car);
    if (!owner || !owner->carData) return {};
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*owner->carData);
    return stock ? stock->size : std::string();
}

engine::Vector3 ObjectPoint(const CarControl& car, const engine::Vector3& local) {
    return engine::WorldPose::TransformPoint(car.gameObject(), local);
}

// The modifier's own duration counts only while the car carries it; otherwise the class default
// stands in.
float StandingStartDuration(const CarControl& car) {
    const auto* start = car.GetCarModifier<StartStandingPlayerCarModifier>();
    return start ? start->duration : StartStandingPlayerCarModifier::DURATION;
}
// The same 1.5 s for each car; the argument is not read.
float BrakeStartDuration(const CarControl&) { return kBrakeStartSeconds; }

float WheelRpm(const CarControl& car) {
    const auto* start = car.GetCarModifier<StartDragPlayerCarModifier>();
    return start ? start->wheelRPM : 0;
}

}  // namespace CameraTarget
