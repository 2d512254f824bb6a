/** @file transform_struct.cpp Text form of a transform copy. */
#include "core/utils/transform_struct.h"

#include <cstdio>

namespace {
// The engine's default text forms: one decimal for vectors, five for rotations.
std::string Text(const engine::Vector3& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
    return buffer;
}
std::string Text(const engine::Quaternion& q) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w);
    return buffer;
}
std::string Number(float f) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", f);
    return buffer;
}
}  // namespace

std::string TransformStruct::ToString() const {
    return "<b>CarElementTransform</b>\n * Position: (" + Number(position.x) + ", " + Number(position.y) + ", " +
           Number(position.z) + ")\n * Rotation" + Text(rotation) + "\n * Scale" + Text(scale);
}
