/** @file light.h A light source of a scene object. */
#pragma once

#include <memory>

#include "engine/asset.h"
#include "engine/color.h"
#include "engine/component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    /// A projected pattern; none for a plain light.
    std::shared_ptr<Texture2D> cookie;
};

}  // namespace engine
