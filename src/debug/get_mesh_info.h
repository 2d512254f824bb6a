/** @file get_mesh_info.h Writes its mesh's counts and contents to the log. */
#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
struct Mesh;
}

class GetMeshInfo : public engine::Component {
public:
    bool check = false;

    /// The two log lines of a mesh.
    static std::string CountsLine(const engine::Mesh& mesh);
    static std::string DataLine(const engine::Mesh& mesh);
    /// The settings were edited: reports the mesh of its object's renderer, if any.
    void OnValidate();
};
