/** @file vinyl_compositor.h Merging vinyl layers into one texture of a car's vinyl target. */
#pragma once

#include <memory>
#include <vector>

#include "engine/asset.h"
#include "engine/color32.h"
#include "profile/car_look_data.h"

namespace VinylCompositor {

/// The texture space of a vinyl's `X` and `Y`, whatever the target's resolution.
inline constexpr int kMainTextureSize = 2048;

struct Layer {
    std::shared_ptr<const engine::Texture2D> image;
    DataModel::VinylItem placement;
};

/// Draws the image over the target: its centre at (`X`, `Y`) texels of the 2048 space from the
/// target's centre (y up), its size the image's times `Scale`, both scaled to the target's
/// resolution, turned `Angle` degrees clockwise, mirrored left to right by `Flip`, repeated by
/// the wrap mode, tinted by `ColorPaint`, alpha-blended.
void DrawLayer(engine::Texture2D& target, const engine::Texture2D& image, const DataModel::VinylItem& placement);

/// A square texture of the resolution in the background colour with the layers drawn in order.
std::shared_ptr<engine::Texture2D> Merge(int resolution, engine::Color32 background, const std::vector<Layer>& layers);

/// Plain "over" blending of a picture of the same size onto the target (the measure the merge is
/// compared with).
void Blend(engine::Texture2D& target, const engine::Texture2D& over);

}  // namespace VinylCompositor
