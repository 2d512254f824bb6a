/** @file mesh_serializer.h Compact byte forms of a mesh's element arrays: quantised positions and coordinates, byte normals, colours. */
#pragma once

#include <vector>

#include "engine/color32.h"
#include "engine/mesh.h"
#include "engine/vector2.h"
#include "engine/vector3.h"
#include "profile/binary_stream.h"

namespace MeshSerializer {

/// Nothing for an empty array; else the six floats min.x, max.x, min.y, max.y, min.z, max.z of
/// the bounds and three unsigned 16-bit steps per vector inside them.
void WriteVector3Array16Bit(const engine::Bounds& bounds, const std::vector<engine::Vector3>& array,
                            BinaryWriter& writer);
/// Reads as many vectors as `array` already holds; nothing for an empty array.
void ReadVector3Array16Bit(std::vector<engine::Vector3>& array, BinaryReader& reader);

/// Like the 3-D form, with bounds of its own: the first element 0.001 either way, widened to all.
void WriteVector2Array16Bit(const std::vector<engine::Vector2>& array, BinaryWriter& writer);
void ReadVector2Array16Bit(std::vector<engine::Vector2>& array, BinaryReader& reader);

/// Three bytes r, g, b per colour; alpha reads back as 255.
void WriteColor32Array16Bit(const std::vector<engine::Color32>& array, BinaryWriter& writer);
void ReadColor32Array16Bit(std::vector<engine::Color32>& array, BinaryReader& reader);

/// One byte per component: component x 127 + 128; read back as (byte - 128) / 127.
void WriteVector3ArrayBytes(const std::vector<engine::Vector3>& array, BinaryWriter& writer);
void ReadVector3ArrayBytes(std::vector<engine::Vector3>& array, BinaryReader& reader);

}  // namespace MeshSerializer
