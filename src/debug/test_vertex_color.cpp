/** @file test_vertex_color.cpp Paints every vertex of its mesh with one colour. */
#include "debug/test_vertex_color.h"

#include "engine/game_object.h"
#include "engine/mesh.h"
#include "engine/mesh_renderer.h"

void TestVertexColor::Start() {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) mesh = renderer->mesh;
    Paint();
}

void TestVertexColor::Paint() {
    if (!mesh || color == currentColor) return;
    mesh->colors32.assign(mesh->vertices.size(), color.ToColor32());
    currentColor = color;
}
