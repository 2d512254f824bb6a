/** @file trajectory_serializer.cpp Reading and writing track line files. */
#include "car/track/trajectory_serializer.h"

#include <cmath>
#include <cstdint>

#include "profile/mesh_serializer.h"

namespace Trajectories::TrajectorySerializer {

namespace {

// Turns a line's points into the bytes of a track line file and back: a length-prefixed tag, a
// version byte, a count, then three 32-bit integers per point. ReadTrajectory compares what it
// needs with the bytes left before it reads, so short or foreign input ends in a TrajectoryError
// and not in a partial line. The array helpers leave the count to their caller, and the 16-bit
// form passes its encoding to MeshSerializer.
constexpr std::size_t kPointBytes = 12;

[[noreturn]] void EndOfData(std::size_t wanted, std::size_t left) {
    throw TrajectoryError("Unexpected end of the trajectory data: " + std::to_string(wanted) + " bytes wanted, " +
                          std::to_string(left) + " left.");
}

/// A length-prefixed text: the length as 7-bit groups, low group first. Longer than the bytes
/// left, or a length of more than five groups, is not a header this reader knows.
std::string ReadPrefixedString(BinaryReader& reader) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Five groups use shifts 0 to 28; a sixth would shift a 32-bit value by 35, which the
        // language leaves undefined.
        if (shift > 28) throw TrajectoryError("Invalid TRJ file! This is not trajectory file.");
        if (reader.Remaining() < 1) EndOfData(1, 0);
        const std::uint8_t b = reader.ReadByte();
        // The bytes AC 02 give 44, then 2 shifted by 7, which is 256: a length of 300.
        length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // Checked before the reserve, so a damaged length cannot ask for a huge allocation.
    if (length > reader.Remaining()) EndOfData(length, reader.Remaining());
    std::string text;
    text.reserve(length);
    for (std::uint32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(reader.ReadByte()));
    return text;
}

void WritePrefixedString(std::string_view text, BinaryWriter& writer) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so an empty text still writes its length as a single zero byte.
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        writer.WriteByte(b);
    } while (length);
    for (char c : text) writer.WriteByte(static_cast<std::uint8_t>(c));
}

// A multiplication by the single-precision constant, as the files were always read.
constexpr float kMetresPerMillimetre = 0.001f;

// The reader's inverse: the nearest millimetre, divided by the reader's own constant in double so
// that a point read from a file within 16 km of the origin writes back to the same millimetres.
std::int32_t ToMillimetres(float metres) {
    const double mm = std::round(static_cast<double>(metres) / static_cast<double>(kMetresPerMillimetre));
    // NaN, infinity and values out of range must stop here, because casting them to an integer is
    // undefined. The upper bound is excluded since 2147483648 is one more than the type holds,
    // while -2147483648 still fits.
    if (!std::isfinite(mm) || mm < -2147483648.0 || mm >= 2147483648.0)
        throw TrajectoryError("A trajectory point lies beyond what the file can hold: " + std::to_string(metres));
    return static_cast<std::int32_t>(mm);
}

}  // namespace

std::vector<engine::Vector3> ReadTrajectory(std::string_view bytes) {
    // The smallest file has 9 bytes: 1 for the tag's length, 3 for the tag, 1 for the version and
    // 4 for a count of zero.
    if (bytes.size() <= 8) throw TrajectoryError("Invalid .trj file!");
    BinaryReader reader(bytes);
    if (ReadPrefixedString(reader) != HEADER) throw TrajectoryError("Invalid TRJ file! This is not trajectory file.");
    if (reader.Remaining() < 1) EndOfData(1, 0);
    if (reader.ReadByte() != VERSION) throw TrajectoryError("Invalid file format version!");
    if (reader.Remaining() < 4) EndOfData(4, reader.Remaining());
    const std::int32_t count = reader.ReadInt32();
    // A negative count would turn into an enormous unsigned size in the multiplication below.
    if (count < 0) throw TrajectoryError("Invalid point count in the trajectory data!");
    const std::size_t wanted = static_cast<std::size_t>(count) * kPointBytes;
    // ReadVector3Array does no check of its own and relies on this one. Two points want 24 bytes;
    // bytes left over after the last point are ignored.
    if (wanted > reader.Remaining()) EndOfData(wanted, reader.Remaining());
    std::vector<engine::Vector3> points(static_cast<std::size_t>(count));
    ReadVector3Array(points, reader);
    return points;
}

std::string WriteTrajectory(const std::vector<engine::Vector3>* points) {
    // Null is an error, but an empty line is not: it gives a valid file with a count of 0.
    if (!points) throw TrajectoryError("No trajectory given!");
    BinaryWriter writer;
    WritePrefixedString(HEADER, writer);
    writer.WriteByte(VERSION);
    writer.WriteInt32(static_cast<std::int32_t>(points->size()));
    WriteVector3Array(*points, writer);
    return writer.Bytes();
}

std::string WriteTrajectory(const std::vector<engine::Vector3>& points) { return WriteTrajectory(&points); }

void ReadVector3Array(std::vector<engine::Vector3>& points, BinaryReader& reader) {
    for (engine::Vector3& p : points) {
        p.x = static_cast<float>(reader.ReadInt32()) * kMetresPerMillimetre;
        p.y = static_cast<float>(reader.ReadInt32()) * kMetresPerMillimetre;
        p.z = static_cast<float>(reader.ReadInt32()) * kMetresPerMillimetre;
    }
}

// A point out of range throws after earlier values have reached the writer, so a caller with its
// own writer must drop it then. WriteTrajectory's writer is local and vanishes with the throw.
void WriteVector3Array(const std::vector<engine::Vector3>& points, BinaryWriter& writer) {
    for (const engine::Vector3& p : points) {
        writer.WriteInt32(ToMillimetres(p.x));
        writer.WriteInt32(ToMillimetres(p.y));
        writer.WriteInt32(ToMillimetres(p.z));
    }
}

void ReadVector3Array16Bit(std::vector<engine::Vector3>& points, BinaryReader& reader) {
    MeshSerializer::ReadVector3Array16Bit(points, reader);
}

void WriteVector3Array16Bit(const std::vector<engine::Vector3>& points, BinaryWriter& writer) {
    // The box below starts from the first point, so there has to be one.
    if (points.empty()) return;
    constexpr float kHalf = 0.0005f;
    const engine::Vector3& first = points.front();
    // Half a millimetre on each side keeps the box from being flat when the points share a
    // coordinate: with every x at 2 it runs from about 1.9995 to 2.0005.
    engine::Bounds box{{first.x - kHalf, first.y - kHalf, first.z - kHalf}, {first.x + kHalf, first.y + kHalf, first.z + kHalf}};
    for (const engine::Vector3& p : points) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    MeshSerializer::WriteVector3Array16Bit(box, points, writer);
}

}  // namespace Trajectories::TrajectorySerializer
