/** @file toggle_is_on_setter.h A bound setter of a toggle's state. */
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"

/// Shows the bound value on the toggle without announcing it, so the toggle's own listeners hear
/// only the player's presses.
class ToggleIsOnSetter : public engine::ui::SingleTargetSetter<engine::ui::Toggle, bool> {
protected:
    void OnValueChanged(engine::ui::Toggle& target, const bool& value) override { target.SetIsOnWithoutNotify(value); }
};
