/** @file image_sprite_setter.h A bound setter of an image's picture by its resource path. */
#pragma once

#include <string>

#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"

/// Shows the picture at the bound path ("Sprites/...") on the image; an empty path shows none.
class ImageSpriteSetter : public engine::ui::SingleTargetSetter<engine::ui::Image, std::string> {
protected:
    void OnValueChanged(engine::ui::Image& target, const std::string& path) override;
};
