/** @file graphic.h Drawn controls: the graphic base, text labels and images with a fill amount, raw textures. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

/// Something drawn on the canvas; a raycast target stops touches that reach it.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
};

/// A text label. Labels let touches through unless told otherwise.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string value) : text(std::move(value)) { raycastTarget = false; }
    std::string text;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fillAmount_; }
    /// Kept within 0 to 1.
    void SetFillAmount(float value) { fillAmount_ = Clamp01(value); }

private:
    float fillAmount_ = 1;
};

/// Shows a texture as it is, for pictures made or fetched at run time.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
};

}  // namespace engine::ui
