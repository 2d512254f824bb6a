/** @file mesh_renderer.h What a scene object shows: a mesh with its materials. */
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/material.h"
#include "engine/mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(std::shared_ptr<Material> m) {
        if (materials.empty()) materials.push_back(std::move(m));
        else materials.front() = std::move(m);
    }
};

}  // namespace engine
