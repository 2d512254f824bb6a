/** @file world_pose.h Positions and rotations of scene objects in the world, through their parents. */
#pragma once

#include "engine/game_object.h"

namespace engine::WorldPose {

Vector3 Position(GameObject& object);
Quaternion Rotation(GameObject& object);
/// The product of the scales on the way up (rotations ignored, as a lossy scale is).
Vector3 LossyScale(GameObject& object);
/// A point of the object's local space in the world.
Vector3 TransformPoint(GameObject& object, const Vector3& local);
/// A world point in the object's local space.
Vector3 InverseTransformPoint(GameObject& object, const Vector3& world);
/// Sets the local pose so that the object lands on the world pose under its present parent.
void SetPosition(GameObject& object, const Vector3& world);
void SetRotation(GameObject& object, const Quaternion& world);

}  // namespace engine::WorldPose
