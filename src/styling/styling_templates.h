/** @file styling_templates.h Templates of the styling screens. */
#pragma once

class HSVColorPanel;
namespace engine {
class GameObject;
}

namespace StylingTemplates {
/// The free colour picker's controls under the parent: hue, saturation, value and opacity
/// sliders and the saturation-value square.
HSVColorPanel& BuildPicker(engine::GameObject& parent);
/// Registers "Ui/Screens/Style" and the styling screens it leads to, but the vinyl editor.
void Register();
}  // namespace StylingTemplates
