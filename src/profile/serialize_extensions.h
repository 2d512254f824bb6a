/** @file serialize_extensions.h The game's one way to write and read JSON, and the byte forms of vectors, rotations and meshes. */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mesh.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"
#include "profile/binary_stream.h"
#include "profile/json_mapping.h"

namespace SerializeExtensions {

/// Deeper documents are refused before they are parsed; the profile itself is six levels deep.
inline constexpr std::size_t kMaxDepth = 64;

/// Compact unless asked; texts that are not valid UTF-8 are written with replacement characters
/// rather than failing the save.
std::string Dump(const Json& json, bool indented);

/// The document, or none with the fault logged and given in `error`.
std::optional<Json> ParseDocument(std::string_view text, std::string* error = nullptr);

/// Logs a failed read and hands its text to the caller.
void ReportReadFailure(const std::string& message, std::string* error);

template <class T>
std::string Serialize(const T& value, bool indented = false) {
    Json json;
    Codec<T>::Write(json, value);
    return Dump(json, indented);
}

/// A whole value or none: a value that fails part-way is never handed out.
template <class T>
std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr) {
    std::optional<Json> json = ParseDocument(text, error);
    if (!json) return std::nullopt;
    T value{};
    try {
        Codec<T>::Read(*json, value);
    } catch (const ReadError& e) {
        ReportReadFailure(e.Describe(), error);
        return std::nullopt;
    }
    return value;
}

/// As `ParseDocument`, but the bare NaN, Infinity and -Infinity that other writers put in number
/// places are read as null, each noted in `repairs`.
std::optional<Json> ParseDocumentLenient(std::string_view text, std::vector<std::string>& repairs,
                                         std::string* error = nullptr);

/// A document that keeps what reads: each value that does not fit its field is taken as the
/// field's default (see `LenientRead`) and described in `repairs`. Only a text that does not
/// parse, or whose root is not the value's shape, gives none.
template <class T>
std::optional<T> DeserializeLenient(std::string_view text, std::vector<std::string>& repairs,
                                    std::string* error = nullptr) {
    std::optional<Json> json = ParseDocumentLenient(text, repairs, error);
    if (!json) return std::nullopt;
    T value{};
    LenientRead lenient;
    try {
        Codec<T>::Read(*json, value);
    } catch (const ReadError& e) {
        ReportReadFailure(e.Describe(), error);
        return std::nullopt;
    }
    for (std::string& line : lenient.Describe()) repairs.push_back(std::move(line));
    return value;
}

/// x, y, z as 32-bit little-endian floats.
void SerializeToBytes(const engine::Vector3& value, BinaryWriter& writer);
bool DeserializeFromBytes(engine::Vector3& value, BinaryReader& reader);

/// x, y, z, w as 32-bit floats.
void SerializeToBytes(const engine::Quaternion& value, BinaryWriter& writer);
bool DeserializeFromBytes(engine::Quaternion& value, BinaryReader& reader);

/// Five counts (vertices, normals, texture coordinates, colours, triangles), then the arrays and
/// three 16-bit indices per triangle. A mesh whose indices do not fit 16 bits is refused.
bool SerializeToBytes(const engine::Mesh& mesh, BinaryWriter& writer, std::string* error = nullptr);
/// Counts that need more bytes than remain are refused before anything is allocated.
bool DeserializeFromBytes(engine::Mesh& mesh, BinaryReader& reader, std::string* error = nullptr);

/// A list of 3-D vectors as [{"x", "y", "z"}, ...]; a write-only form.
namespace Vector3ListConverter {
void WriteJson(Json& json, const std::vector<engine::Vector3>& value);
/// Always refuses.
bool ReadJson(const Json& json, std::vector<engine::Vector3>& value);
}  // namespace Vector3ListConverter

}  // namespace SerializeExtensions
