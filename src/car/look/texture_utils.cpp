/** @file texture_utils.cpp Filled textures. */
#include "car/look/texture_utils.h"

#include <algorithm>

namespace TextureUtils {

std::shared_ptr<engine::Texture2D> CreateTexture(int width, int height, engine::Color32 color, bool mipChain, bool linear) {
    // Checked before the allocation, so the largest texture made is 4096 by 4096, or 16777216
    // texels, and a zero or negative side never reaches Create.
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return nullptr;
    auto texture = engine::Texture2D::Create(width, height, mipChain, linear);
    std::fill(texture->pixels.begin(), texture->pixels.end(), color);
    return texture;
}

}  // namespace TextureUtils
