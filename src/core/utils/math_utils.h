/** @file math_utils.h Angles, rounding, weighted random choice, point transform and field of view. */
#pragma once

#include <vector>

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Utils::MathUtils {

/// Round half to even of x x 10^digits, divided back.
double Round(double x, int digits);
bool RandomBool(int trueWeight, int falseWeight);
/// The index drawn with chances proportional to the weights; 0 for an empty or all-zero list.
int GetIndexByChance(const std::vector<int>& weights);
float ClampAngle(float angle);
float ClampAngle(float angle, float min, float max);
/// Limits an angle to the arc from min to max, which may cross 0.
float LimitAngle(float angle, float min, float max);
float GetAngleSigned(const engine::Vector3& from, const engine::Vector3& to);
float GetAngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& normal);
/// The turn in the ground plane from the direction to `to1` to the direction to `to2`, in [-pi, pi].
float GetAngle(const engine::Vector3& from, const engine::Vector3& to1, const engine::Vector3& to2);
float EllipseRadiusAtAngle(float angleDegrees, float a, float b);
float Gaussian(float x, float mu, float sigma);
float LerpTimeToCosLerpTime(float t);
engine::Vector3 TransformPoint(const engine::Vector3& position, const engine::Quaternion& rotation,
                               const engine::Vector3& scale, const engine::Vector3& offset);
/// Keeps the look of a 16:9 field of view on the screen's aspect ratio (width / height); an
/// aspect of 0 or less keeps the field of view.
float AdjustCameraFovToScreenRatio(float fov, float screenAspect);

}  // namespace Utils::MathUtils
