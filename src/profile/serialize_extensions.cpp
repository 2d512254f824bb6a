/** @file serialize_extensions.cpp Parsing with a depth guard, failure reports and the binary forms. */
#include "profile/serialize_extensions.h"

#include <cstdint>

#include "core/console.h"
#include "profile/mesh_serializer.h"

namespace SerializeExtensions {
namespace {

/// Follows a JSON text byte by byte and tells which bytes belong to a string (its quotes and
/// escapes included), so that brackets and tokens inside strings are not taken for structure.
class StringBytes {
public:
    // Must be called exactly once for each byte, in order, because the answer depends on the bytes
    // before it. The opening and closing quotes both count as inside. Bytes of multi-byte UTF-8
    // characters never equal a quote or backslash, so bytewise scanning is enough.
    bool Inside(char c) {
        if (inString_) {
            // An escaped byte is consumed without being looked at: in "a\"b" the middle quote does
            // not end the string, and in "a\\" the second backslash does not escape the closing
            // quote.
            if (escaped_) escaped_ = false;
            else if (c == '\\') escaped_ = true;
            else if (c == '"') inString_ = false;
            return true;
        }
        inString_ = c == '"';
        return inString_;
    }

private:
    bool inString_ = false;
    bool escaped_ = false;
};

/// Fails on nesting past the limit.
bool WithinDepth(std::string_view text) {
    // Counts the brackets open at this point: 64 nested arrays pass and the 65th opening bracket
    // fails. A stray closing bracket leaves the count at 0 rather than wrapping the unsigned
    // value; rejecting it is left to the parser.
    std::size_t depth = 0;
    StringBytes strings;
    for (const char c : text) {
        if (strings.Inside(c)) continue;
        if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return false;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return true;
}

/// The text with each bare NaN, Infinity or -Infinity outside strings replaced by null; none when
/// it holds none.
std::optional<std::string> WithoutBareNonFinite(std::string_view text, std::vector<std::string>& repairs) {
    static constexpr std::string_view kTokens[] = {"NaN", "Infinity", "-Infinity"};
    std::string out;
    bool changed = false;
    StringBytes strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside comes first in the condition so that it sees every byte reaching this line;
        // behind the letter tests, short-circuiting would skip quotes and lose track of strings.
        if (!strings.Inside(c) && (c == 'N' || c == 'I' || c == '-')) {
            bool replaced = false;
            for (const std::string_view token : kTokens) {
                // Near the end substr yields a shorter piece, which simply does not match. A minus
                // sign before a digit matches no token and is copied as it is.
                if (text.substr(i, token.size()) != token) continue;
                repairs.push_back("a bare " + std::string(token) + " at byte " + std::to_string(i) + " is read as null");
                out += "null";
                // Stops on the token's last byte, since the loop adds one more: NaN at byte 1
                // moves i to 3, then 4. The skipped bytes hold no quote or backslash, so the
                // string tracking stays right.
                i += token.size() - 1;
                changed = replaced = true;
                break;
            }
            if (replaced) continue;
        }
        out += c;
    }
    if (!changed) return std::nullopt;
    return out;
}

// Every failure in this file is logged here, whether or not the caller passed a place for the
// text.
void Fail(const std::string& message, std::string* error) {
    Console::Error("[SerializeExtensions] " + message);
    if (error) *error = message;
}

}  // namespace

std::string Dump(const Json& json, bool indented) {
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// The depth check runs before the parser, so an over-deep text is turned away without building any
// values. Parser exceptions end here and become an empty result.
std::optional<Json> ParseDocument(std::string_view text, std::string* error) {
    if (!WithinDepth(text)) {
        Fail("Cannot read the document: it nests deeper than " + std::to_string(kMaxDepth) + " levels", error);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        Fail(std::string("Cannot read the document: ") + e.what(), error);
        return std::nullopt;
    }
}

std::optional<Json> ParseDocumentLenient(std::string_view text, std::vector<std::string>& repairs, std::string* error) {
    // The first attempt is silent: an ordinary document returns at once, and a failure or excess
    // depth falls through to ParseDocument below, which repeats the check and does the reporting.
    if (WithinDepth(text)) {
        try {
            return Json::parse(text.begin(), text.end());
        } catch (const Json::exception&) {
            // Tried again below without the bare numbers JSON has no room for.
        }
    }
    std::vector<std::string> notes;
    const std::optional<std::string> rewritten = WithoutBareNonFinite(text, notes);
    std::optional<Json> json = ParseDocument(rewritten ? *rewritten : text, error);
    // Repairs reach the caller only when the rewritten text parses. They are appended, so earlier
    // entries stay.
    if (json) repairs.insert(repairs.end(), notes.begin(), notes.end());
    return json;
}

void ReportReadFailure(const std::string& message, std::string* error) {
    Fail("Cannot read the document: " + message, error);
}

void SerializeToBytes(const engine::Vector3& value, BinaryWriter& writer) {
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.z);
}

bool DeserializeFromBytes(engine::Vector3& value, BinaryReader& reader) {
    // Braces guarantee left-to-right evaluation, so the three reads take x, y, z in stream order;
    // as plain function arguments their order would be unspecified.
    engine::Vector3 read{reader.ReadSingle(), reader.ReadSingle(), reader.ReadSingle()};
    // One check after all the reads covers each of them, and the caller's value is still untouched
    // if it fails.
    if (reader.Failed()) return false;
    value = read;
    return true;
}

void SerializeToBytes(const engine::Quaternion& value, BinaryWriter& writer) {
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.z);
    writer.WriteSingle(value.w);
}

bool DeserializeFromBytes(engine::Quaternion& value, BinaryReader& reader) {
    engine::Quaternion read;
    read.x = reader.ReadSingle();
    read.y = reader.ReadSingle();
    read.z = reader.ReadSingle();
    read.w = reader.ReadSingle();
    if (reader.Failed()) return false;
    value = read;
    return true;
}

bool SerializeToBytes(const engine::Mesh& mesh, BinaryWriter& writer, std::string* error) {
    // Rounds down to whole triangles: 7 indices give 6, and the leftover is neither checked nor
    // written.
    const std::size_t indexCount = mesh.triangles.size() / 3 * 3;
    // All indices are checked before the first write, so a refused mesh adds no bytes to the
    // writer.
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (mesh.triangles[i] < 0 || mesh.triangles[i] > 65535) {
            Fail("Cannot write the mesh: vertex index " + std::to_string(mesh.triangles[i]) +
                     " does not fit 16 bits",
                 error);
            return false;
        }
    }
    writer.WriteInt32(static_cast<std::int32_t>(mesh.vertices.size()));
    writer.WriteInt32(static_cast<std::int32_t>(mesh.normals.size()));
    writer.WriteInt32(static_cast<std::int32_t>(mesh.uv.size()));
    writer.WriteInt32(static_cast<std::int32_t>(mesh.colors32.size()));
    writer.WriteInt32(static_cast<std::int32_t>(indexCount / 3));
    // The reader takes the arrays in this same order, right after the counts and with no markers
    // between them, so any change here must be made in DeserializeFromBytes too.
    MeshSerializer::WriteVector3Array16Bit(mesh.bounds(), mesh.vertices, writer);
    MeshSerializer::WriteVector3ArrayBytes(mesh.normals, writer);
    MeshSerializer::WriteVector2Array16Bit(mesh.uv, writer);
    MeshSerializer::WriteColor32Array16Bit(mesh.colors32, writer);
    for (std::size_t i = 0; i < indexCount; ++i) writer.WriteUInt16(static_cast<std::uint16_t>(mesh.triangles[i]));
    return true;
}

bool DeserializeFromBytes(engine::Mesh& mesh, BinaryReader& reader, std::string* error) {
    // The 32-bit counts are held in 64 bits so that the size sum below cannot wrap around and slip
    // past the check.
    const std::uint64_t vertices = reader.ReadUInt32();
    const std::uint64_t normals = reader.ReadUInt32();
    const std::uint64_t uvs = reader.ReadUInt32();
    const std::uint64_t colours = reader.ReadUInt32();
    const std::uint64_t triangles = reader.ReadUInt32();
    if (reader.Failed()) {
        Fail("Cannot read the mesh: the record is shorter than its five counts", error);
        return false;
    }
    // Must match byte for byte what MeshSerializer reads. Vertices and texture coordinates carry a
    // fixed part of 24 and 16 bytes, absent when the array is empty. Four vertices, normals and
    // coordinates, no colours and two triangles need 48 + 12 + 32 + 0 + 12 = 104 bytes.
    const std::uint64_t needed = (vertices ? 24 + 6 * vertices : 0) + 3 * normals + (uvs ? 16 + 4 * uvs : 0) +
                                 3 * colours + 6 * triangles;
    if (needed > reader.Remaining()) {
        Fail("Cannot read the mesh: its counts need " + std::to_string(needed) + " bytes but " +
                 std::to_string(reader.Remaining()) + " remain",
             error);
        return false;
    }
    engine::Mesh read;
    // The Read functions are given no counts, so each array is sized beforehand.
    read.vertices.resize(vertices);
    read.normals.resize(normals);
    read.uv.resize(uvs);
    read.colors32.resize(colours);
    MeshSerializer::ReadVector3Array16Bit(read.vertices, reader);
    MeshSerializer::ReadVector3ArrayBytes(read.normals, reader);
    MeshSerializer::ReadVector2Array16Bit(read.uv, reader);
    MeshSerializer::ReadColor32Array16Bit(read.colors32, reader);
    read.triangles.resize(triangles * 3);
    for (int& index : read.triangles) index = reader.ReadUInt16();
    mesh = std::move(read);
    return true;
}

namespace Vector3ListConverter {

void WriteJson(Json& json, const std::vector<engine::Vector3>& value) {
    // Set first so that an empty list is written as [] and not as null.
    json = Json::array();
    for (const engine::Vector3& v : value) {
        Json& item = json.emplace_back(Json::object());
        Codec<float>::Write(item["x"], v.x);
        Codec<float>::Write(item["y"], v.y);
        Codec<float>::Write(item["z"], v.z);
    }
}

bool ReadJson(const Json&, std::vector<engine::Vector3>&) {
    Console::Error("Unnecessary because CanRead is false. The type will skip the converter.");
    return false;
}

}  // namespace Vector3ListConverter

}  // namespace SerializeExtensions
