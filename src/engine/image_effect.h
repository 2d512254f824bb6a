/** @file image_effect.h Full-screen effects a camera's object carries, applied after the camera renders. */
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/component.h"

namespace engine {

/// Nothing is drawn on this machine: an effect is its parameters, read by whoever would draw
/// it (and by tests). Effects are added to and removed from the camera's object at run time.
class ImageEffect : public Component {
public:
    /// The name of the shader the effect draws with; empty for none.
    std::string shader;
};

enum class OverlayBlendMode { Additive = 0, ScreenBlend = 1, Multiply = 2, Overlay = 3, AlphaBlend = 4 };

/// A colour laid over the whole picture; `intensity` 0 shows the picture, 1 the colour.
class ColorOverlay : public ImageEffect {
public:
    float intensity = 1;
    OverlayBlendMode blendMode = OverlayBlendMode::Overlay;
    Color color = Color::White();
};

}  // namespace engine
