/** @file get_mesh_info.cpp Writes its mesh's counts and contents to the log. */
#include "debug/get_mesh_info.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/mesh.h"
#include "engine/mesh_renderer.h"

namespace {

// The engine's default text of a vector: one decimal per component.
std::string Text(const engine::Vector3& v) {
    char out[96];
    // snprintf keeps the text and its terminator within the buffer; (1, 2.5, -3) becomes "(1.0,
    // 2.5, -3.0)".
    std::snprintf(out, sizeof out, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return out;
}
std::string Text(const engine::Vector2& v) {
    char out[64];
    std::snprintf(out, sizeof out, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return out;
}
// Lets Joined take the triangle indices as well as the vectors.
std::string Text(int v) { return std::to_string(v); }

// The element type picks the Text overload. An overload for a further type has to stand above this
// template to be found.
template <typename T>
std::string Joined(const std::vector<T>& values) {
    std::string out;
    // The separator goes before each element but the first, so {0, 1, 2} gives "0, 1, 2" and an
    // empty list gives an empty string.
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + Text(values[i]);
    return out;
}

}  // namespace

std::string GetMeshInfo::CountsLine(const engine::Mesh& mesh) {
    // Each number is the length of one list. The last counts indices, so a list of six reads
    // "tris: 6".
    return "vertices: " + std::to_string(mesh.vertices.size()) + ", uv: " + std::to_string(mesh.uv.size()) +
           ", uv2: " + std::to_string(mesh.uv2.size()) + ", normals: " + std::to_string(mesh.normals.size()) +
           ", tangents: " + std::to_string(mesh.tangents.size()) + ", colors: " + std::to_string(mesh.colors32.size()) +
           ", tris: " + std::to_string(mesh.triangles.size());
}

std::string GetMeshInfo::DataLine(const engine::Mesh& mesh) {
    // One string with four labelled parts split by line breaks; uv2, tangents and colors appear
    // only as counts.
    return "Vertices - " + Joined(mesh.vertices) + "\r\nNormals - " + Joined(mesh.normals) + "\r\nUVs - " +
           Joined(mesh.uv) + "\r\nTriangles - " + Joined(mesh.triangles);
}

void GetMeshInfo::OnValidate() {
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    // An object without a renderer, or a renderer without a mesh, logs nothing.
    if (!renderer || !renderer->mesh) return;
    engine::Log::Info(CountsLine(*renderer->mesh));
    engine::Log::Info(DataLine(*renderer->mesh));
}
