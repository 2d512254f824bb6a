/** @file mesh_serializer.cpp Quantising element arrays to 16-bit steps and bytes. */
#include "profile/mesh_serializer.h"

#include <cmath>

namespace MeshSerializer {
namespace {

// Packs vectors into 16-bit steps between stored bounds, or into single bytes, and colours into
// three bytes; each Write has a Read that takes the same values in the same order. No element
// count goes into the stream, so the caller must size the array before reading, and a wrong size
// also shifts whatever is read next. Fractions are cut, not rounded, so values come back slightly
// changed.
constexpr float kSteps = 65535.0f;

/// The step of a component inside [min, max]. A flat axis, NaN or a value outside gives an end
/// step: converting those to an integer directly would be undefined.
std::uint16_t Quantise(float component, float min, float max) {
    // With bounds 0 to 10, component 5 gives 32767.5, which is cut to step 32767 and reads back as
    // about 4.9999. On a flat axis a component equal to min gives 0 / 0, a NaN.
    const float q = (component - min) / (max - min) * kSteps;
    // Negated so that NaN, which fails every comparison, ends here too and never reaches the cast.
    if (!(q > 0)) return 0;
    if (q >= kSteps) return 65535;
    return static_cast<std::uint16_t>(q);
}

// On a flat axis the range is 0, so whichever end step was stored, the result is min.
float Dequantise(std::uint16_t step, float min, float max) { return min + (max - min) * step / kSteps; }

std::uint8_t ToByte(float component) {
    // Maps -1 to 1, 0 to 128 and 1 to 255, so zero comes back exactly. A component of 0.5 gives
    // 191.5, is stored as 191 and reads back as about 0.496.
    const float b = component * 127.0f + 128.0f;
    if (!(b > 0)) return 0;
    if (b >= 255.0f) return 255;
    return static_cast<std::uint8_t>(b);
}

}  // namespace

void WriteVector3Array16Bit(const engine::Bounds& bounds, const std::vector<engine::Vector3>& array,
                            BinaryWriter& writer) {
    if (array.empty()) return;
    const engine::Vector3& lo = bounds.min;
    const engine::Vector3& hi = bounds.max;
    for (float f : {lo.x, hi.x, lo.y, hi.y, lo.z, hi.z}) writer.WriteSingle(f);
    for (const engine::Vector3& v : array) {
        writer.WriteUInt16(Quantise(v.x, lo.x, hi.x));
        writer.WriteUInt16(Quantise(v.y, lo.y, hi.y));
        writer.WriteUInt16(Quantise(v.z, lo.z, hi.z));
    }
}

void ReadVector3Array16Bit(std::vector<engine::Vector3>& array, BinaryReader& reader) {
    if (array.empty()) return;
    // Declarators in one declaration are initialised from left to right, which keeps these reads
    // in the stream's order; as arguments of one call their order would not be fixed.
    const float minX = reader.ReadSingle(), maxX = reader.ReadSingle();
    const float minY = reader.ReadSingle(), maxY = reader.ReadSingle();
    const float minZ = reader.ReadSingle(), maxZ = reader.ReadSingle();
    for (engine::Vector3& v : array) {
        v.x = Dequantise(reader.ReadUInt16(), minX, maxX);
        v.y = Dequantise(reader.ReadUInt16(), minY, maxY);
        v.z = Dequantise(reader.ReadUInt16(), minZ, maxZ);
    }
}

void WriteVector2Array16Bit(const std::vector<engine::Vector2>& array, BinaryWriter& writer) {
    if (array.empty()) return;
    // The margin keeps the range from being zero when all coordinates are equal: 0.5 throughout
    // gives bounds of 0.499 to 0.501 and a step near the middle.
    engine::Vector2 lo{array.front().x - 0.001f, array.front().y - 0.001f};
    engine::Vector2 hi{array.front().x + 0.001f, array.front().y + 0.001f};
    for (const engine::Vector2& v : array) {
        // fmin and fmax return the other operand when one is NaN, so a NaN coordinate does not
        // spoil the bounds.
        lo = {std::fmin(lo.x, v.x), std::fmin(lo.y, v.y)};
        hi = {std::fmax(hi.x, v.x), std::fmax(hi.y, v.y)};
    }
    for (float f : {lo.x, hi.x, lo.y, hi.y}) writer.WriteSingle(f);
    for (const engine::Vector2& v : array) {
        writer.WriteUInt16(Quantise(v.x, lo.x, hi.x));
        writer.WriteUInt16(Quantise(v.y, lo.y, hi.y));
    }
}

void ReadVector2Array16Bit(std::vector<engine::Vector2>& array, BinaryReader& reader) {
    if (array.empty()) return;
    const float minX = reader.ReadSingle(), maxX = reader.ReadSingle();
    const float minY = reader.ReadSingle(), maxY = reader.ReadSingle();
    for (engine::Vector2& v : array) {
        v.x = Dequantise(reader.ReadUInt16(), minX, maxX);
        v.y = Dequantise(reader.ReadUInt16(), minY, maxY);
    }
}

void WriteColor32Array16Bit(const std::vector<engine::Color32>& array, BinaryWriter& writer) {
    for (const engine::Color32& c : array) {
        writer.WriteByte(c.r);
        writer.WriteByte(c.g);
        writer.WriteByte(c.b);
    }
}

void ReadColor32Array16Bit(std::vector<engine::Color32>& array, BinaryReader& reader) {
    for (engine::Color32& c : array) {
        c.r = reader.ReadByte();
        c.g = reader.ReadByte();
        c.b = reader.ReadByte();
        // Alpha is not in the stream, so a colour that was translucent when written comes back
        // opaque.
        c.a = 255;
    }
}

void WriteVector3ArrayBytes(const std::vector<engine::Vector3>& array, BinaryWriter& writer) {
    for (const engine::Vector3& v : array) {
        writer.WriteByte(ToByte(v.x));
        writer.WriteByte(ToByte(v.y));
        writer.WriteByte(ToByte(v.z));
    }
}

void ReadVector3ArrayBytes(std::vector<engine::Vector3>& array, BinaryReader& reader) {
    for (engine::Vector3& v : array) {
        // The subtraction is done in int, so bytes below 128 turn negative instead of wrapping
        // round.
        v.x = (reader.ReadByte() - 128) / 127.0f;
        v.y = (reader.ReadByte() - 128) / 127.0f;
        v.z = (reader.ReadByte() - 128) / 127.0f;
    }
}

}  // namespace MeshSerializer
