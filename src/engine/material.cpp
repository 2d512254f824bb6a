/** @file material.cpp Property reads of materials. */
#include "engine/material.h"

namespace engine {

// Looks properties up with find rather than operator[], so reading an unset id adds no entry and
// HasColor and HasFloat keep answering false for it.
Color Material::GetColor(int id) const {
    const auto it = colors_.find(id);
    return it == colors_.end() ? Color{} : it->second;
}

float Material::GetFloat(int id) const {
    const auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
