/** @file camera_trace.cpp The camera trace's lines. */
#include "race/screens/camera/camera_trace.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "engine/world_pose.h"
#include "race/screens/camera/race_camera.h"

// Builds one compact JSON object from the pose the scene object really has in the world, not from
// the race camera's own position and rotation fields; Write sends the same text to the stream and
// ends it with a newline.
std::string CameraTrace::Line(std::int64_t frame, const RaceCamera& camera) {
    nlohmann::json line;
    line["frame"] = frame;
    const RaceCameraModule* current = camera.CurrentModule();
    line["module"] = current ? nlohmann::json(detail::FullTypeName(typeid(*current))) : nlohmann::json();
    auto& object = camera.gameObject();
    const engine::Vector3 p = engine::WorldPose::Position(object);
    const engine::Quaternion r = engine::WorldPose::Rotation(object);
    line["position"] = {p.x, p.y, p.z};
    line["rotation"] = {r.x, r.y, r.z, r.w};
    // With no engine camera attached, the race camera's stored fov is reported instead.
    line["fov"] = camera.camera ? camera.camera->fieldOfView : camera.fov;
    return line.dump();
}

void CameraTrace::Write(std::int64_t frame, const RaceCamera& camera) { out_ << Line(frame, camera) << '\n'; }
