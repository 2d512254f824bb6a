/** @file camera_target.h What the camera reads of the followed car beyond its `CarControl`. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

class Car;
class CarControl;
class CarInput;
namespace engine {
class BezierSpline;
}

/// The brake race car's spline, kept on the car's object until its car control carries it;
/// none on the car reads as no spline.
class CameraTargetExtras : public engine::Component {
public:
    const engine::BezierSpline* trajectoryBezier = nullptr;
};

namespace CameraTarget {

float WheelAngle(const CarControl& car);
float WheelAngleMax(const CarControl& car);
float DriftingForcedAngle(const CarControl& car);
/// `driftingForcedAngle` / `wheelAngleMax`; 0 when the car has no wheel angle range.
float DriftShare(const CarControl& car);
const engine::BezierSpline* TrajectoryBezier(const CarControl& car);
CarInput* Input(const CarControl& car);
Car* CarOf(const CarControl& car);
/// The `size` of the car's stock configuration; empty when unknown.
std::string Size(const CarControl& car);
/// A point of the car object's own frame in the world.
engine::Vector3 ObjectPoint(const CarControl& car, const engine::Vector3& local);
/// Seconds of the standing start and of the brake start (the car modifiers' lengths).
float StandingStartDuration(const CarControl& car);
float BrakeStartDuration(const CarControl& car);
/// The drag start modifier's wheel revs; 0 without one.
float WheelRpm(const CarControl& car);

}  // namespace CameraTarget
