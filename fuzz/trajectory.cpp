/** @file trajectory.cpp Fuzz target: arbitrary bytes to the track line reader and the 16-bit point decoder. */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "car/track/trajectory.h"
#include "car/track/trajectory_serializer.h"

using namespace Trajectories;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        engine::TextAsset asset;
        asset.text = std::string(input);
        Trajectory line;
        line.Load(asset);
        // Whatever loads writes back to the same points and answers every query. Past 16 km from the
        // origin a float no longer holds every millimetre, so only nearer lines must come back exact.
        const bool near = std::all_of(line.pointList.begin(), line.pointList.end(), [](const engine::Vector3& p) {
            return std::fabs(p.x) < 16000 && std::fabs(p.y) < 16000 && std::fabs(p.z) < 16000;
        });
        const std::string again = TrajectorySerializer::WriteTrajectory(line.pointList);
        if (near && TrajectorySerializer::ReadTrajectory(again) != line.pointList) __builtin_trap();
        line.GetTransformByTime(0.5f);
        line.TransformOffset(1.0f, {1, 0, 0});
        line.GetPointWithOffsetByTime(0.25f, 2);
        float t = 0;
        line.GetClosestPosition({0, 0, 0}, 0.9f, t);
        line.GetClosestTime({0, 0, 0}, 2.0f);
        line.AdvanceTrackPos(0.5f, 10, t);
    } catch (const TrajectoryError&) {
    }

    // The compact form: the first byte is the array's size, the rest the encoding.
    if (size > 0) {
        std::vector<engine::Vector3> points(data[0]);
        BinaryReader reader(input.substr(1));
        TrajectorySerializer::ReadVector3Array16Bit(points, reader);
    }
    return 0;
}
