/** @file shader.cpp Numbering of material property names. */
#include "engine/shader.h"

#include <string>
#include <unordered_map>

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    const auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

}  // namespace engine
