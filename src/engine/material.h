/** @file material.h Materials as records: a shader name, properties by id and keywords. */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/asset.h"
#include "engine/color.h"

namespace engine {

/// Nothing is drawn on this machine: a material is what a renderer would read. Property ids
/// are those of `Shader::PropertyToID`. A copy shares the textures, as the engine's does.
class Material : public Asset {
public:
    explicit Material(std::string shaderName = {}) : shader(std::move(shaderName)) {}

    std::string shader;
    int renderQueue = 2000;

    void SetColor(int id, Color value) { colors_[id] = value; }
    /// Black when the property was never set.
    Color GetColor(int id) const;
    bool HasColor(int id) const { return colors_.count(id) != 0; }
    void SetFloat(int id, float value) { floats_[id] = value; }
    float GetFloat(int id) const;
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    void SetTexture(int id, std::shared_ptr<Texture2D> texture) { textures_[id] = std::move(texture); }
    std::shared_ptr<Texture2D> GetTexture(int id) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) != 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

    const std::map<int, std::shared_ptr<Texture2D>>& textures() const { return textures_; }

private:
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, std::shared_ptr<Texture2D>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace engine
