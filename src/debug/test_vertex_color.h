/** @file test_vertex_color.h Paints every vertex of its mesh with one colour. */
#pragma once

#include <memory>

#include "engine/color.h"
#include "engine/component.h"

namespace engine {
struct Mesh;
}

class TestVertexColor : public engine::Component {
public:
    engine::Color color{1, 0, 1, 1};
    std::shared_ptr<engine::Mesh> mesh;
    engine::Color currentColor = engine::Color::White();

    /// Nothing without a mesh or when `color` is already written.
    void Paint();
    /// The settings were edited.
    void OnValidate() { Paint(); }

protected:
    void Start() override;
};
