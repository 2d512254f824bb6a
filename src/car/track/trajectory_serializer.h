/** @file trajectory_serializer.h The ".trj" track line file and the compact 16-bit point encoding. */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector3.h"
#include "profile/binary_stream.h"

namespace Trajectories {

/// A track line that cannot be read or written; what() is the message the game shows.
class TrajectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "trj", version 1, a signed 32-bit count, then x, y, z of every point in whole millimetres
/// (cut toward zero), all little-endian.
namespace TrajectorySerializer {

inline constexpr std::string_view HEADER = "trj";
inline constexpr std::uint8_t VERSION = 1;

/// The points of a file; nothing is allocated before the count is known to fit the bytes.
std::vector<engine::Vector3> ReadTrajectory(std::string_view bytes);
std::string WriteTrajectory(const std::vector<engine::Vector3>* points);
std::string WriteTrajectory(const std::vector<engine::Vector3>& points);

/// As many millimetre points as `points` holds.
void ReadVector3Array(std::vector<engine::Vector3>& points, BinaryReader& reader);
void WriteVector3Array(const std::vector<engine::Vector3>& points, BinaryWriter& writer);

/// A box that starts 0.001 wide around the first point and grows to all, then three 16-bit
/// steps per point inside it; nothing for an empty array. The count is not part of it.
void ReadVector3Array16Bit(std::vector<engine::Vector3>& points, BinaryReader& reader);
void WriteVector3Array16Bit(const std::vector<engine::Vector3>& points, BinaryWriter& writer);

}  // namespace TrajectorySerializer

}  // namespace Trajectories
