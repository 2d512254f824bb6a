/** @file texture_utils.h Plain textures made in code. */
#pragma once

#include <memory>

#include "engine/asset.h"
#include "engine/color32.h"

namespace TextureUtils {

/// A texture of the size in 32-bit colour, filled with the colour; none for a size outside 1 to 4096.
std::shared_ptr<engine::Texture2D> CreateTexture(int width, int height, engine::Color32 color, bool mipChain, bool linear);

}  // namespace TextureUtils
