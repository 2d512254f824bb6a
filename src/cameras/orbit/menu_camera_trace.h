/** @file menu_camera_trace.h One JSON line a frame for each enabled menu camera. */
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

/// {"frame", "camera" (class), "setting" (name, or null), "position" [x, y, z], "rotation"
/// [x, y, z, w], "fov", "near", "far"}: the pose after the frame. It lives in the persistent
/// scene, whose late step runs after every loaded scene's.
class MenuCameraTrace : public engine::Component {
public:
    /// Writes to `out` (which outlives the engine) from the next frame on.
    static void Install(std::ostream& out);
    static std::string Line(std::int64_t frame, const std::string& camera, const std::optional<std::string>& setting,
                            engine::GameObject& object, const engine::Camera* lens);
    /// The lines of this frame's enabled cameras, in a fixed order of kinds.
    static std::string Frame(std::int64_t frame);

    std::ostream* out = nullptr;

protected:
    void LateUpdate() override;
};
