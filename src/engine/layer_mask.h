/** @file layer_mask.h The project's named rendering and physics layers. */
#pragma once

#include <string>
#include <initializer_list>
#include <string_view>

namespace engine {

/// Layer numbers 0 to 31; the names are the project's settings.
class LayerMask {
public:
    /// The number of a layer name; -1 for a name the project does not define.
    static int NameToLayer(std::string_view name);
    /// The name of a layer number; empty for an unnamed one.
    static std::string LayerToName(int layer);
    /// The mask with the bits of the named layers.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
