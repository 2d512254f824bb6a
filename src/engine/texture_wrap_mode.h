/** @file texture_wrap_mode.h How a texture repeats outside its coordinates. */
#pragma once

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

}  // namespace engine
