/** @file camera_trace.h One JSON line per frame of what the race camera shows. */
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class RaceCamera;

/// {"frame", "module" (the current module's class, or null), "position" [x, y, z], "rotation"
/// [x, y, z, w], "fov"}: the pose the camera object carries after the frame.
class CameraTrace {
public:
    explicit CameraTrace(std::ostream& out) : out_(out) {}
    void Write(std::int64_t frame, const RaceCamera& camera);
    static std::string Line(std::int64_t frame, const RaceCamera& camera);

private:
    std::ostream& out_;
};
