/** @file shader.h Identifiers of material property names. */
#pragma once

#include <string_view>

namespace engine {

class Shader {
public:
    /// The same number for the same name for as long as the process runs; distinct names get
    /// distinct numbers. Main thread only, as rendering is.
    static int PropertyToID(std::string_view name);
};

}  // namespace engine
