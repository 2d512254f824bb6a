/** @file canvas_group_alpha_setter.h A bound opacity of a transparency group. */
#pragma once

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"

/// The group's alpha is the bound value, held within 0..1.
class CanvasGroupAlphaSetter
    : public engine::ui::SingleTargetSetter<engine::ui::CanvasGroup, float> {
protected:
    void OnValueChanged(engine::ui::CanvasGroup& target, const float& value) override {
        target.alpha = std::clamp(value, 0.0f, 1.0f);
    }
};
