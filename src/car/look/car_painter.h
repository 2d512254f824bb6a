/** @file car_painter.h Software pictures of built cars: the side silhouette and the view from above. */
#pragma once

#include <vector>

#include "car/look/car.h"
#include "engine/asset.h"
#include "engine/camera.h"

/// Nothing is drawn on this machine, so a car's picture is painted from what the car holds: its
/// layout's outlines, its materials' colours and its merged vinyl textures.
namespace CarPainter {

/// The side of the car (front to the right) filling a square target, on transparency: the body
/// in its paint with the body vinyls through the layout's side mapping, the glass tinted, the
/// wheels with rims and tyres, and the shadow under it.
void PaintSide(const Car& car, engine::RenderTexture& target);

struct TopSlot {
    const Car* car = nullptr;
    float x = 0;  ///< metres right of the picture's centre
    float z = 0;  ///< metres ahead of it
};
/// Cars from above over a dark road, `metresAcross` the width of the target.
void PaintTop(const std::vector<TopSlot>& cars, float metresAcross, engine::RenderTexture& target);

}  // namespace CarPainter
